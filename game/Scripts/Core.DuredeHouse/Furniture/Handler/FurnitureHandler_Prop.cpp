/*
 * Shows or hides one piece from two flags: the object is on while the piece is placed or
 * previewed, and its preview decorators are on only while it is previewed and not placed.
 * Initialize sets the flags from the save, and the two toggles then change one flag each and
 * reapply both rules. The pet handler reuses this logic through IsProp, which skips the
 * placeholder and the cat.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Prop.h"

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPop.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPreview.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureBrain.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Handler {

ENGINE_REGISTER(FurnitureHandler_Prop);
ENGINE_REGISTER(FurnitureHandler_Pet);

void FurnitureHandler_Prop::Reflect(Engine::Reflector& r) {
    FurnitureHandler::Reflect(r);
    r.Field("isActive", isActive);
    r.Field("isPreviewEnabled", isPreviewEnabled);
    r.Field("data", data);
    r.Field("brain", brain);
    r.Field("previewPlaceholder", previewPlaceholder);
}

// Goes straight to the base handler's Reflect, not the prop's, so the brain and placeholder fields
// are not registered for a pet.
void FurnitureHandler_Pet::Reflect(Engine::Reflector& r) {
    FurnitureHandler::Reflect(r);
    r.Field("isActive", isActive);
    r.Field("isPreviewEnabled", isPreviewEnabled);
    r.Field("data", data);
}

bool FurnitureHandler_Prop::IsSameData(const Data* other) const {
    return data && data->IsSame(other);
}

bool FurnitureHandler_Prop::Initialize() {
    if (!data) {
        GetGameObject()->SetActive(false);
        return false;
    }
    const auto stored = StoredState(*data);
    // A stored state outranks the built-in flag: a built-in piece stored as anything but Placed
    // stays hidden.
    isActive = stored ? *stored == Craft::Enum::FurnitureState::Placed : data->IsBuiltIn();
    isPreviewEnabled = false;
    GetGameObject()->SetActive(isActive);
    return isActive;
}

void FurnitureHandler_Prop::ShowPreviews(bool skipAnim) {
    for (Decorator::IPreview* preview : GetGameObject()->GetComponentsInChildren<Decorator::IPreview>())
        preview->TogglePreview(!isActive && isPreviewEnabled, skipAnim);
}

void FurnitureHandler_Prop::TogglePreview(const Data* target, bool enable) {
    // A repeated call with the same value stops here, so previews are not toggled twice.
    if (!data || !data->IsSame(target) || enable == isPreviewEnabled)
        return;
    isPreviewEnabled = enable;
    if (IsProp() && previewPlaceholder)
        previewPlaceholder->SetActive(isPreviewEnabled);
    GetGameObject()->SetActive(isPreviewEnabled || isActive);
    // The animation is skipped for an unplaced piece; for a placed one the decorators are told to
    // be off, without the skip.
    ShowPreviews(!isActive);
}

void FurnitureHandler_Prop::ToggleActive(const Data* target, bool enable) {
    if (!data || !data->IsSame(target) || enable == isActive)
        return;
    // Set before the calls below, because ShowPreviews and the SetActive expression both read it.
    isActive = enable;
    // The cat is put out before the object may be switched off. The brain is looked up here when
    // the field was left unset, and kept for later calls.
    if (!enable && IsProp()) {
        if (!brain)
            brain = GetGameObject()->GetComponent<FurnitureBrain>();
        // A prop without a brain has no cat to put out.
        if (brain)
            brain->ForceCatOut();
    }
    GetGameObject()->SetActive(isPreviewEnabled || isActive);
    ShowPreviews(false);
    if (enable)
        for (Decorator::IPop* pop : GetGameObject()->GetComponentsInChildren<Decorator::IPop>())
            pop->Pop();
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Handler
