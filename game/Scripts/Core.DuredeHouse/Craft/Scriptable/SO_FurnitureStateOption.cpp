/*
 * Binds the table of looks per furniture state to its data keys and answers lookups in it, with a
 * default look for a state the table lacks.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStateOption.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {

ENGINE_REGISTER(SO_FurnitureStateOption);

void FurnitureStateLook::Reflect(Engine::Reflector& r) {
    r.Field("sortingOrder", sortingOrder);
    r.Field("outlineColor", outlineColor);
    r.Field("upperColor", upperColor);
    r.Field("midlineColor", midlineColor);
    r.Field("lowerColor", lowerColor);
    r.Field("stateTextColor", stateTextColor);
    r.Field("alpha", alpha);
    r.Field("checkmarkEnabled", checkmarkEnabled);
    r.Field("stateKey", stateKey);
}

void SO_FurnitureStateOption::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("option", option);
    r.Field("craftModalOpenOption", craftModalOpenOption);
}

const SO_FurnitureStateOption::Data& SO_FurnitureStateOption::LookOf(Enum::FurnitureState state) const {
    // One shared object, because the result is a reference that must outlive the call. A state
    // missing from the table gets white colours, alpha 1, rank 0, no checkmark and an empty key.
    static const Data fallback;
    const Data* found = option.Find(state);
    return found ? *found : fallback;
}

} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable
