#pragma once

#include "framework/Runtime/Module.SaveLoad/RemoteStorage/RemoteStorage_Local.h"

namespace Brasko::Module::SaveLoad::RemoteStorage {

/// The storage every build uses: the local one under another name.
class RemoteStorage_Android : public RemoteStorage_Local {
public:
    std::string Name() const override { return "Android"; }
};

} // namespace Brasko::Module::SaveLoad::RemoteStorage
