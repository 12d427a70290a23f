/*
 * Loads the save configuration asset from its fixed resource path and maps its fields through
 * reflection. Load passes on the resource system's result, which may be null, so callers must
 * check it before use.
 */
#include "framework/Runtime/Module.SaveLoad/Config/SaveLoadConfig.h"

#include "platform/data/Assets.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::SaveLoad::Config {

ENGINE_REGISTER(SaveLoadConfig);

const SaveLoadConfig* SaveLoadConfig::Load() {
    return Engine::Resources::Load<SaveLoadConfig>("Brasko/SaveLoadConfig");
}

void SaveLoadConfig::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("secret", secret);
    r.Field("secretBytes", secretBytes);
    r.Field("forceNoWrite", forceNoWrite);
    r.Field("forceNoRead", forceNoRead);
    r.Field("printLog", printLog);
}

} // namespace Brasko::Module::SaveLoad::Config
