#pragma once

#include "platform/storage/Bytes.h"

#include <string>

namespace Storage {

/// Outcome of one cipher or encoding step; `error` never contains key material.
struct CipherResult {
    bool ok = true;
    Bytes bytes;
    std::string error;

    static CipherResult Failed(std::string error) {
        CipherResult r;
        r.ok = false;
        r.error = std::move(error);
        return r;
    }
};

} // namespace Storage
