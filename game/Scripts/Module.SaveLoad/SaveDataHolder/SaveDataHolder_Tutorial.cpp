/*
 * Keeps a list of keys already shown; the check and the recording happen in one call, so a key is
 * reported as new once.
 */
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"

#include <algorithm>

#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::SaveLoad::SaveDataHolder {

ENGINE_REGISTER(SaveDataHolder_Tutorial);

bool SaveDataHolder_Tutorial::IsDisabled(const std::string& key) const {
    return std::ranges::find(data.disabledTutorials, key) != data.disabledTutorials.end();
}

bool SaveDataHolder_Tutorial::CheckTutorialDisabledAndSet(const std::string& key) {
    if (IsDisabled(key))
        return true;
    // Reached only for a key not yet listed, so no duplicates are added.
    data.disabledTutorials.push_back(key);
    SetDirty();
    return false;
}

} // namespace Tovrin::Module::SaveLoad::SaveDataHolder
