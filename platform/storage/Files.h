#pragma once

#include "platform/storage/FileResult.h"

#include <filesystem>
#include <span>

namespace Storage {

/// Whole-file operations that never leave a half-written file behind.
class Files {
public:
    /// Reads the whole file. A missing file gives ok with exists false and no bytes; anything but a regular
    /// file there (a folder, a named pipe, a device) is a failure found without opening it.
    static FileResult Read(const std::filesystem::path& path);

    /// Replaces the file's content: the bytes go to a temporary file in the same folder, which is flushed
    /// to disk and renamed over the old file, so a crash at any moment leaves the old file or the new one.
    /// Missing folders are created.
    static FileResult ReplaceAtomically(const std::filesystem::path& path,
                                        std::span<const std::uint8_t> bytes);

    /// Moves a file that could not be used out of the way, to a name beside it ending in
    /// ".unreadable-<UTC time stamp>", so that nothing written later overwrites it. `path` of the result
    /// is the new name.
    static FileResult KeepAside(const std::filesystem::path& path);

    /// The name of the temporary file that `ReplaceAtomically` writes before the rename.
    static std::filesystem::path TemporaryPathFor(const std::filesystem::path& path);
};

} // namespace Storage
