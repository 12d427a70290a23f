#include "platform/engine/Json.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/RegularFile.h"

namespace Engine {

const char* JsonKindName(const Json& value) {
    switch (value.type()) {
    case Json::value_t::null: return "null";
    case Json::value_t::boolean: return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned: return "an integer";
    case Json::value_t::number_float: return "a number";
    case Json::value_t::string: return "text";
    case Json::value_t::array: return "a list";
    case Json::value_t::object: return "an object";
    default: return "an unsupported value";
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

Json ParseContentJson(std::string_view text, const std::string& label) {
    try {
        return Json::parse(text);
    } catch (const Json::parse_error& e) {
        std::string what = e.what();
        // Drop the library's bracketed prefix; keep "parse error at line L, column C: ...".
        if (auto at = what.find("] "); at != std::string::npos)
            what = what.substr(at + 2);
        throw ContentError(label, "", "", "JSON syntax error: " + what);
    }
}

} // namespace Engine
