/*
 * Gives the reflector one language's table, with the fields of the asset base first.
 */
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Module::Localization::Architecture {

ENGINE_REGISTER(LocaleSO);

void LocaleSO::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("Language", Language);
    // The font data is held by value, so it belongs to this table and is not an asset of its own.
    r.Field("FontData", FontData);
    r.Field("Count", Count);
    r.Field("TextDict", TextDict);
}

} // namespace Brasko::Module::Localization::Architecture
