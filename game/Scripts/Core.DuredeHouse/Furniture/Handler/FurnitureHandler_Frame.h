#pragma once

#include <vector>

#include "game/Scripts/Core.DuredeHouse/Furniture/FurnitureHandler.h"
#include "platform/engine/Ref.h"

namespace Engine {
class SpriteRenderer;
}

namespace Tovrin::Core::DuredeHouse::Furniture::Handler {

/// An exclusive set of pieces drawn by the same renderers (the wallpapers, the floors): one is always
/// shown once the set has a current piece.
class FurnitureHandler_Frame : public FurnitureHandler {
public:
    FurnitureBrain* Brain() const override { return nullptr; }
    bool IsSameData(const Data* other) const override;
    bool Initialize() override;
    void TogglePreview(const Data* target, bool enable) override;
    void ToggleActive(const Data* target, bool enable) override;

    void Reflect(Engine::Reflector& r) override;

    std::vector<const Data*> dataList;
    const Data* currData = nullptr;
    const Data* previewData = nullptr;
    std::vector<Engine::Ref<Engine::SpriteRenderer>> renderList;

private:
    void Show(const Data* piece);
};

/// The player skins: recognised, never shown here.
class FurnitureHandler_Skin : public FurnitureHandler {
public:
    FurnitureBrain* Brain() const override { return nullptr; }
    bool IsSameData(const Data* other) const override;
    bool Initialize() override { return true; }
    void TogglePreview(const Data*, bool) override {}
    void ToggleActive(const Data*, bool) override {}

    void Reflect(Engine::Reflector& r) override;

    std::vector<const Data*> dataList;
};

} // namespace Tovrin::Core::DuredeHouse::Furniture::Handler
