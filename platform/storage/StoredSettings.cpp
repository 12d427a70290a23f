/*
 * Keeps all settings as one JSON object in memory: construction fills it from the file, the
 * getters and setters touch memory only, and Save writes the whole object back. Changes that were
 * not saved are lost with the instance. Shared keeps one instance for the process and replaces it
 * when the settings path changes. Nothing here takes a lock.
 */
#include "platform/storage/StoredSettings.h"

#include "platform/engine/ContentError.h"
#include "platform/engine/Json.h"
#include "platform/engine/Log.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/Files.h"

#include <limits>
#include <memory>

namespace Storage {

namespace {

// A function-local static is built on first use, so the slot is ready even if another static's
// initialiser asks for it.
std::unique_ptr<StoredSettings>& SharedSlot() {
    static std::unique_ptr<StoredSettings> settings;
    return settings;
}

} // namespace

StoredSettings::StoredSettings(std::filesystem::path file) : file_(std::move(file)) {
    Load();
}

void StoredSettings::Load() {
    FileResult read = Files::Read(file_);
    // No file is the normal first run: the object stays empty and nothing is logged.
    if (read.ok && !read.exists)
        return;
    std::string reason = read.error;
    if (read.ok) {
        try {
            // Bounded like content: a value nested deep enough would overflow the stack when it is saved.
            auto parsed = Engine::ParseContentJson(
                std::string_view(reinterpret_cast<const char*>(read.bytes.data()), read.bytes.size()),
                file_.filename().string());
            if (parsed.is_object()) {
                // Loading assigns values_ only here, after a complete parse, so every failure path
                // leaves the empty object in place.
                values_ = std::move(parsed);
                return;
            }
            reason = "not a JSON object";
        } catch (const Engine::ContentError& e) {
            reason = e.what();
        }
    }
    // A broken settings file is kept for the player rather than replaced by the next save.
    FileResult aside = Files::KeepAside(file_);
    Engine::Log::Warning(
        "Stored settings " + file_.string() + " cannot be read (" + reason + "); " +
        (aside.ok ? "kept as " + aside.path : "it could not be moved aside: " + aside.error) +
        "; starting with default settings.");
}

// The pointer leads into values_, so use it before the next set or delete, which may move or
// destroy the value.
const nlohmann::ordered_json* StoredSettings::Find(std::string_view key) const {
    auto it = values_.find(key);
    return it == values_.end() ? nullptr : &*it;
}

bool StoredSettings::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

int StoredSettings::GetInt(std::string_view key, int defaultValue) const {
    const auto* v = Find(key);
    if (v == nullptr || !v->is_number_integer())
        return defaultValue;
    // Read as 64 bits first, so that 3000000000, too large for an int, gives the default and not a
    // wrapped number.
    auto n = v->get<std::int64_t>();
    bool fits = n >= std::numeric_limits<int>::min() && n <= std::numeric_limits<int>::max();
    return fits ? static_cast<int>(n) : defaultValue;
}

float StoredSettings::GetFloat(std::string_view key, float defaultValue) const {
    const auto* v = Find(key);
    // A value edited by hand to 1 parses as an integer and gives the default here; 1.0 is
    // accepted.
    return v != nullptr && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string StoredSettings::GetString(std::string_view key, std::string_view defaultValue) const {
    const auto* v = Find(key);
    return v != nullptr && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void StoredSettings::SetInt(std::string_view key, int value) {
    // Replaces whatever the key held, even a value of another type. A new key goes to the end,
    // because the object keeps insertion order.
    values_[std::string(key)] = value;
}

void StoredSettings::SetFloat(std::string_view key, float value) {
    // Stored as a JSON float even when whole (1.0), so that it reads back as a float setting.
    values_[std::string(key)] = static_cast<double>(value);
}

void StoredSettings::SetString(std::string_view key, std::string_view value) {
    values_[std::string(key)] = std::string(value);
}

void StoredSettings::DeleteKey(std::string_view key) {
    values_.erase(std::string(key));
}

void StoredSettings::DeleteAll() {
    // Must be an empty object and not null: null would be saved as such, and the next load would
    // reject the file.
    values_ = nlohmann::ordered_json::object();
}

FileResult StoredSettings::Save() {
    std::string text;
    try {
        // Throws on text that is not valid UTF-8, which SetString does not check. The file on disk
        // is still untouched at this point.
        text = values_.dump(2);
    } catch (const nlohmann::json::exception& e) {
        FileResult failed = FileResult::Failed(file_.string(), e.what());
        Engine::Log::Warning("Stored settings not saved to " + file_.string() + ": " + failed.error);
        return failed;
    }
    text += '\n';
    FileResult result = Files::ReplaceAtomically(file_, ToBytes(text));
    if (result.ok)
        ++saveCount_;
    else
        Engine::Log::Warning("Stored settings not saved to " + result.path + ": " + result.error);
    return result;
}

// The reference dies when a later call finds another path or ResetShared runs, so fetch it again
// for each use. Unsaved values go with the old instance.
StoredSettings& StoredSettings::Shared() {
    auto& slot = SharedSlot();
    // Follows the folder: a moved data folder (a test world, --data-dir) gets its own settings.
    const std::filesystem::path file = DataFolder::Config() / "settings.json";
    if (!slot || slot->File() != file)
        slot = std::make_unique<StoredSettings>(file);
    return *slot;
}

void StoredSettings::ResetShared() {
    SharedSlot().reset();
}

} // namespace Storage
