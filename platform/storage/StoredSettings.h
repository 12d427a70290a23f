#pragma once

#include "platform/storage/FileResult.h"

#include <filesystem>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

namespace Storage {

/// The player's settings: typed integer, float and text values under text keys, kept in memory and written
/// to one JSON file by an explicit `Save()`. A value read with another type than it was stored with reads as
/// the default, so an integer setting never silently turns into a float one.
class StoredSettings {
public:
    /// Loads `file` when it exists. A file that cannot be read or parsed is kept aside (never overwritten)
    /// with a warning, and the settings start empty.
    explicit StoredSettings(std::filesystem::path file);

    const std::filesystem::path& File() const { return file_; }

    bool HasKey(std::string_view key) const;
    int GetInt(std::string_view key, int defaultValue = 0) const;
    float GetFloat(std::string_view key, float defaultValue = 0.0f) const;
    std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;

    void SetInt(std::string_view key, int value);
    void SetFloat(std::string_view key, float value);
    void SetString(std::string_view key, std::string_view value);
    void DeleteKey(std::string_view key);
    void DeleteAll();

    /// Writes every value to the file now, replacing it atomically. A failure is logged with the path and
    /// the reason and reported in the result; the values stay in memory for the next save.
    FileResult Save();
    /// How many saves reached the disk since construction.
    int SaveCount() const { return saveCount_; }

    /// The settings of the running game, in settings.json of `DataFolder::Config()`, loaded on first use and
    /// again whenever that folder has moved.
    static StoredSettings& Shared();
    /// Forgets the shared settings (without saving) so the next use loads from the current folder.
    static void ResetShared();

private:
    const nlohmann::ordered_json* Find(std::string_view key) const;
    void Load();

    std::filesystem::path file_;
    nlohmann::ordered_json values_ = nlohmann::ordered_json::object();
    int saveCount_ = 0;
};

} // namespace Storage
