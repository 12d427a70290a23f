/*
 * Maps the asset's JSON fields to plain data and builds the live action maps from it. Reflect
 * fills data_ and schemes_; OnLoaded then checks them and creates the maps_ that lookups, Enable
 * and Disable work on, so those find nothing to act on before loading is done. The asset owns the
 * maps, and the pointers it hands out are borrowed.
 */
#include "platform/input/InputActionAsset.h"

#include <set>

#include "platform/engine/ContentError.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/InputDevice.h"

namespace Engine {

ENGINE_REGISTER(InputActionAsset);

void InputControlScheme::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("devices", devices);
}

void InputActionAsset::ActionData::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("type", type);
    r.Field("bindings", bindings);
}

void InputActionAsset::MapData::Reflect(Reflector& r) {
    r.Field("name", name);
    r.Field("actions", actions);
}

void InputActionAsset::Reflect(Reflector& r) {
    Asset::Reflect(r);
    r.Field("maps", data_);
    r.Field("controlSchemes", schemes_);
}

void InputActionAsset::OnLoaded() {
    const std::string file = Path() + ".json";
    // Throws, so the first problem ends loading; the code after a call to it can rely on the
    // check.
    auto fail = [&](const std::string& field, const std::string& problem) {
        throw ContentError(file, "", field, problem);
    };
    // Destroys maps from an earlier load, so action and map pointers taken before then must not be
    // kept.
    maps_.clear();
    std::set<std::string> mapNames;
    for (std::size_t m = 0; m < data_.size(); ++m) {
        const auto& md = data_[m];
        std::string at = "maps[" + std::to_string(m) + "]";
        if (md.name.empty() || !mapNames.insert(md.name).second)
            fail(at + ".name", "a map needs a name of its own");
        auto map = std::make_unique<InputActionMap>(md.name);
        for (std::size_t a = 0; a < md.actions.size(); ++a) {
            const auto& ad = md.actions[a];
            std::string aat = at + ".actions[" + std::to_string(a) + "]";
            if (ad.name.empty() || map->FindAction(ad.name))
                fail(aat + ".name", "an action needs a name of its own in its map");
            auto type = InputActionTypeFromName(ad.type);
            if (!type)
                fail(aat + ".type", "unknown action type \"" + ad.type + "\" (Button, Axis or Vector2)");
            auto& action = map->AddAction(ad.name, *type);
            for (std::size_t b = 0; b < ad.bindings.size(); ++b) {
                // Validate names the field inside the binding and the indices are put before it,
                // giving for example "maps[0].actions[2].bindings[1].path".
                if (auto problem = ad.bindings[b].Validate())
                    fail(aat + ".bindings[" + std::to_string(b) + "]." + problem->first, problem->second);
                action.AddBinding(ad.bindings[b]);
            }
        }
        maps_.push_back(std::move(map));
    }
    std::set<std::string> schemeNames;
    for (std::size_t s = 0; s < schemes_.size(); ++s)
        if (schemes_[s].name.empty() || !schemeNames.insert(schemes_[s].name).second)
            fail("controlSchemes[" + std::to_string(s) + "].name",
                 "a control scheme needs a name of its own");
}

InputActionMap* InputActionAsset::FindActionMap(std::string_view name) const {
    for (auto& m : maps_)
        if (m->Name() == name)
            return m.get();
    return nullptr;
}

InputAction* InputActionAsset::FindAction(std::string_view name) const {
    // "UI/Undo" splits at the first slash into map "UI" and action "Undo". An unknown map gives
    // none; the other maps are not searched.
    if (auto slash = name.find('/'); slash != std::string_view::npos) {
        auto* map = FindActionMap(name.substr(0, slash));
        return map ? map->FindAction(name.substr(slash + 1)) : nullptr;
    }
    for (auto& m : maps_)
        if (auto* a = m->FindAction(name))
            return a;
    return nullptr;
}

const InputControlScheme* InputActionAsset::SchemeFor(const InputDevice& device) const {
    // The layout loop is outermost, so an exact match in a later scheme beats a base match in an
    // earlier one: a "SwitchGamepad" takes the scheme listing that layout even when a "Gamepad"
    // scheme comes first.
    for (const std::string& layout : {device.Layout(), device.BaseLayout()})
        for (auto& s : schemes_)
            for (auto& d : s.devices)
                if (d == layout)
                    return &s;
    return nullptr;
}

void InputActionAsset::Enable() {
    for (auto& m : maps_)
        m->Enable();
}

void InputActionAsset::Disable() {
    for (auto& m : maps_)
        m->Disable();
}

} // namespace Engine
