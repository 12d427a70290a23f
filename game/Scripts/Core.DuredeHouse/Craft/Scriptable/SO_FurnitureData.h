#pragma once

#include <string>

#include "game/Scripts/Core.DuredeHouse/Craft/Enum/FurnitureCategory.h"
#include "platform/engine/Asset.h"
#include "platform/render/Sprite.h"

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {

/// One piece of furniture (or wall set, floor set, skin, pet). Two assets are the same piece when their
/// Hash values are equal; its saved state is keyed by NameKey.
class SO_FurnitureData : public Engine::Asset {
public:
    int Hash() const { return hash_; }
    void SetHash(int v) { hash_ = v; }
    const std::string& NameKey() const { return nameKey_; }
    void SetNameKey(std::string v) { nameKey_ = std::move(v); }
    const std::string& EarnMethodKey() const { return earnMethodKey_; }
    void SetEarnMethodKey(std::string v) { earnMethodKey_ = std::move(v); }
    Enum::FurnitureCategory Category() const { return category_; }
    void SetCategory(Enum::FurnitureCategory v) { category_ = v; }
    bool IsBuiltIn() const { return isBuiltIn_; }
    void SetIsBuiltIn(bool v) { isBuiltIn_ = v; }
    const Engine::Sprite* PreviewSprite() const { return previewSprite_; }
    void SetPreviewSprite(const Engine::Sprite* v) { previewSprite_ = v; }
    int SortingOrder() const { return sortingOrder_; }
    void SetSortingOrder(int v) { sortingOrder_ = v; }

    /// False for none, else whether both are the same piece (equal Hash).
    bool IsSame(const SO_FurnitureData* other) const { return other != nullptr && hash_ == other->hash_; }

    void Reflect(Engine::Reflector& r) override;

private:
    int hash_ = 0;
    std::string nameKey_;
    std::string earnMethodKey_;
    Enum::FurnitureCategory category_ = Enum::FurnitureCategory::Furniture;
    bool isBuiltIn_ = false;
    const Engine::Sprite* previewSprite_ = nullptr;
    int sortingOrder_ = 0;
};

} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable
