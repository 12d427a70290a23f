#pragma once

#include <string>

#include "platform/engine/Object.h"

namespace Engine {

/// Base of data assets loaded from content/. Assets live for the whole run, so a plain `const T*` to one
/// is safe to keep; none is a null pointer.
class Asset : public Object {
public:
    /// The asset's identity: its path relative to content/, without extension ("Levels/Level_01").
    const std::string& Path() const { return path_; }
    void SetPath(std::string path) { path_ = std::move(path); }
    /// Runs once after the asset's fields were loaded.
    virtual void OnLoaded() {}

private:
    std::string path_;
};

} // namespace Engine
