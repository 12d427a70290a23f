#pragma once

#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureHandler.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Handler {

/// One piece of furniture, which cats may use when it has a brain. The pet handler is the same without
/// the placeholder and the brain.
class FurnitureHandler_Prop : public FurnitureHandler {
public:
    FurnitureBrain* Brain() const override { return brain.Get(); }
    bool IsSameData(const Data* other) const override;
    bool Initialize() override;
    void TogglePreview(const Data* target, bool enable) override;
    void ToggleActive(const Data* target, bool enable) override;

    bool IsActive() const { return isActive; }
    bool IsPreviewEnabled() const { return isPreviewEnabled; }

    void Reflect(Engine::Reflector& r) override;

    bool isActive = false;
    bool isPreviewEnabled = false;
    const Data* data = nullptr;
    Engine::Ref<FurnitureBrain> brain;
    Engine::Ref<Engine::GameObject> previewPlaceholder;

protected:
    /// Whether this handler has a placeholder and a brain (a pet has neither).
    virtual bool IsProp() const { return true; }
    void ShowPreviews(bool skipAnim);
};

/// The house copy of a pet.
class FurnitureHandler_Pet : public FurnitureHandler_Prop {
public:
    FurnitureBrain* Brain() const override { return nullptr; }
    void Reflect(Engine::Reflector& r) override;

protected:
    bool IsProp() const override { return false; }
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Handler
