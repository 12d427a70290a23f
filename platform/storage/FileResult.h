#pragma once

#include "platform/storage/Bytes.h"

#include <string>

namespace Storage {

/// Outcome of one file operation. Below the save system, file code reports failures in this form and
/// never throws; `error` says why in words fit for a log line.
struct FileResult {
    bool ok = true;
    /// For reads: whether the file was there. A missing file is not a failure.
    bool exists = false;
    /// For reads: the whole content.
    Bytes bytes;
    /// The path the operation ended on (for a file kept aside, its new name).
    std::string path;
    std::string error;

    static FileResult Failed(std::string path, std::string error) {
        FileResult r;
        r.ok = false;
        r.path = std::move(path);
        r.error = std::move(error);
        return r;
    }
};

} // namespace Storage
