/*
 * Gives the reflector a language's font and materials; the class has no base, so there are no
 * inherited fields to reflect first.
 */
#include "framework/Runtime/Module.Localization/Architecture/LocaleFontData.h"

#include "platform/engine/Reflector.h"
#include "platform/render/Material.h"
#include "platform/ui/FontAsset.h"

namespace Brasko::Module::Localization::Architecture {

void LocaleFontData::Reflect(Engine::Reflector& r) {
    r.Field("FontAsset", FontAsset);
    r.Field("fontMaterials", fontMaterials);
}

} // namespace Brasko::Module::Localization::Architecture
