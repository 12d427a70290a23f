#include "platform/engine/Json.h"

#include <utility>
#include <vector>

#include "platform/engine/ContentError.h"
#include "platform/engine/RegularFile.h"

namespace Engine {

const char* JsonKindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null:
        return "null";
    case Json::value_t::boolean:
        return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
        return "an integer";
    case Json::value_t::number_float:
        return "a number";
    case Json::value_t::string:
        return "text";
    case Json::value_t::array:
        return "a list";
    case Json::value_t::object:
        return "an object";
    default:
        return "an unsupported value";
    }
}

std::string ReadContentText(const std::filesystem::path& file, const std::string& label) {
    RegularFile::ReadResult read = RegularFile::Read(file);
    if (!read.Ok())
        throw ContentError(label, "", "", read.error);
    if (!read.exists)
        throw ContentError(label, "", "", "cannot read the file");
    return std::move(read.bytes);
}

namespace {

// "line L, column C" of a byte offset, counted as the library counts them (bytes from 1).
std::string PositionText(std::string_view text, std::size_t offset) {
    std::size_t line = 1;
    std::size_t lineStart = 0;
    for (std::size_t i = 0; i < offset && i < text.size(); ++i)
        if (text[i] == '\n') {
            ++line;
            lineStart = i + 1;
        }
    return "line " + std::to_string(line) + ", column " + std::to_string(offset - lineStart + 1);
}

// The offset of the first bracket that opens level `depth`, outside strings; the text's end when none does.
std::size_t OffsetOfDepth(std::string_view text, std::size_t depth) {
    std::size_t level = 0;
    bool inString = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        char c = text[i];
        if (inString) {
            if (c == '\\')
                ++i;
            else if (c == '"')
                inString = false;
        } else if (c == '"') {
            inString = true;
        } else if (c == '[' || c == '{') {
            if (++level == depth)
                return i;
        } else if ((c == ']' || c == '}') && level > 0) {
            --level;
        }
    }
    return text.size();
}

// Builds the value as the library's own parser does, but stops at the first level beyond the bound, so a
// hostile file never becomes a tree deep enough to overflow the stack of the recursive walks that copy,
// compare or print values; and it keeps where the parser stopped, so every error line has a position.
class BoundedBuilder final : public Json::json_sax_t {
public:
    Json root;
    bool tooDeep = false;
    std::size_t errorOffset = 0;
    std::string errorToken;
    std::string errorText;
    bool numberOutOfRange = false;

    bool null() override { return Put(nullptr); }
    bool boolean(bool v) override { return Put(v); }
    bool number_integer(number_integer_t v) override { return Put(v); }
    bool number_unsigned(number_unsigned_t v) override { return Put(v); }
    bool number_float(number_float_t v, const string_t&) override { return Put(v); }
    bool string(string_t& v) override { return Put(std::move(v)); }
    bool binary(binary_t& v) override { return Put(Json::binary(std::move(v))); }
    bool start_object(std::size_t) override { return Open(Json::object()); }
    bool key(string_t& k) override {
        key_ = std::move(k);
        return true;
    }
    bool end_object() override { return Close(); }
    bool start_array(std::size_t) override { return Open(Json::array()); }
    bool end_array() override { return Close(); }
    bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception& e) override {
        errorOffset = position >= lastToken.size() ? position - lastToken.size() : 0;
        errorToken = lastToken;
        errorText = e.what();
        // 406: a number beyond the range of a double ("1e400"); the library gives no position for it.
        numberOutOfRange = e.id == 406;
        return false;
    }

private:
    Json* Insert(Json&& value) {
        if (open_.empty()) {
            root = std::move(value);
            return &root;
        }
        Json& parent = *open_.back();
        if (parent.is_array()) {
            parent.push_back(std::move(value));
            return &parent.back();
        }
        // A repeated key keeps its first place and takes the last value, as the library's parser does.
        Json& slot = parent[key_];
        slot = std::move(value);
        return &slot;
    }
    bool Put(Json value) {
        Insert(std::move(value));
        return true;
    }
    bool Open(Json container) {
        if (open_.size() >= MaxContentJsonDepth) {
            tooDeep = true;
            return false;
        }
        // Only the last open container grows, so the pointers to the open ones stay valid.
        open_.push_back(Insert(std::move(container)));
        return true;
    }
    bool Close() {
        open_.pop_back();
        return true;
    }

    std::vector<Json*> open_;
    string_t key_;
};

} // namespace

Json ParseContentJson(std::string_view text, const std::string& label) {
    BoundedBuilder builder;
    try {
        if (Json::sax_parse(text, &builder))
            return std::move(builder.root);
    } catch (const Json::exception& e) {
        // The SAX interface reports every parse problem; this is only for what the library may add.
        throw ContentError(label, "", "", std::string("JSON error: ") + e.what());
    }
    if (builder.tooDeep)
        throw ContentError(label, "", "",
                           "JSON nests deeper than " + std::to_string(MaxContentJsonDepth) + " levels at " +
                               PositionText(text, OffsetOfDepth(text, MaxContentJsonDepth + 1)));
    if (builder.numberOutOfRange)
        throw ContentError(label, "", "",
                           "JSON number out of range at " + PositionText(text, builder.errorOffset) + ": " +
                               builder.errorToken);
    std::string what = builder.errorText;
    // Drop the library's bracketed prefix; keep "parse error at line L, column C: ...".
    if (auto at = what.find("] "); at != std::string::npos)
        what = what.substr(at + 2);
    throw ContentError(label, "", "", "JSON syntax error: " + what);
}

} // namespace Engine
