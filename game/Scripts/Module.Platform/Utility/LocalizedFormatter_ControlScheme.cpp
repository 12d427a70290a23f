/*
 * Supplies format arguments from a table keyed by the current control scheme, and reloads the
 * label on the same object when the scheme variable changes. It listens from OnEnable until
 * OnDisable.
 */
#include "game/Scripts/Module.Platform/Utility/LocalizedFormatter_ControlScheme.h"

#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Platform::Utility {

ENGINE_REGISTER(LocalizedFormatter_ControlScheme);

void LocalizedFormatter_ControlScheme::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("currControlScheme", currControlScheme);
    r.Field("controlSchemeArgs", controlSchemeArgs);
    r.Field("defaultArgs", defaultArgs);
}

// A scheme without a table entry, or no scheme variable at all, falls through to defaultArgs, so
// the optional returned here holds a list in every case.
std::optional<std::vector<std::string>> LocalizedFormatter_ControlScheme::GetArgs() {
    if (currControlScheme)
        if (const auto* args = controlSchemeArgs.Find(currControlScheme->Value()))
            return *args;
    return defaultArgs;
}

void LocalizedFormatter_ControlScheme::OnEnable() {
    if (currControlScheme)
        subscription_ = currControlScheme->AddListener(
            *this, [this](const std::string&, const std::string&) { OnCurrentControlSchemeChanged(); });
}

// Ends the listener, whose lambda captures this object, so a disabled component no longer reacts.
void LocalizedFormatter_ControlScheme::OnDisable() {
    subscription_.Reset();
}

void LocalizedFormatter_ControlScheme::OnCurrentControlSchemeChanged() {
    if (auto* label = GetComponent<Brasko::Module::Localization::Helper::LocalizedLabel>())
        label->Reload();
}

} // namespace Tovrin::Module::Platform::Utility
