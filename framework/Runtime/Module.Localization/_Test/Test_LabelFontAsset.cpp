/*
 * Logs, at start, the name of each font material of the referenced label, followed by the name of
 * the current one and its index in that list. Without a label it logs nothing.
 */
#include "framework/Runtime/Module.Localization/_Test/Test_LabelFontAsset.h"

#include <fmt/format.h>

#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/Material.h"
#include "platform/ui/Label.h"

namespace Brasko::Module::Localization::_Test {

ENGINE_REGISTER(Test_LabelFontAsset);

void Test_LabelFontAsset::Reflect(Engine::Reflector& r) {
    Engine::Behaviour::Reflect(r);
    r.Field("locale", locale);
    r.Field("text", text);
}

void Test_LabelFontAsset::Start() {
    Engine::UI::Label* label = text.Get();
    if (!label)
        return;
    std::vector<Engine::Material*> materials = label->FontSharedMaterials();
    for (const Engine::Material* m : materials)
        Engine::Log::Info("머테리얼: " + m->Name());
    const Engine::Material* current = label->FontSharedMaterial();
    // Stays -1 when the current material is not in the list. The loop runs to the end, so the last
    // match gives the index if a material occurs twice.
    int index = -1;
    for (size_t i = 0; i < materials.size(); ++i)
        if (materials[i] == current)
            index = static_cast<int>(i);
    Engine::Log::Info(
        fmt::format("현재 머테리얼 {0}({1})", current ? current->Name() : std::string(), index));
}

} // namespace Brasko::Module::Localization::_Test
