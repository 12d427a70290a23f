/*
 * Binds the private fields of a furniture asset to the keys of its stored data, base asset fields
 * first, and registers the type; the keys are separate from the member names, so renaming a member
 * must leave its key alone.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::DuredeHouse::Craft::Scriptable {

void SO_FurnitureData::Reflect(Engine::Reflector& r) {
    Engine::Asset::Reflect(r);
    r.Field("Hash", hash_);
    r.Field("NameKey", nameKey_);
    r.Field("EarnMethodKey", earnMethodKey_);
    r.Field("Category", category_);
    r.Field("IsBuiltIn", isBuiltIn_);
    r.Field("PreviewSprite", previewSprite_);
    r.Field("SortingOrder", sortingOrder_);
}

ENGINE_REGISTER(SO_FurnitureData);

} // namespace Tovrin::Core::DuredeHouse::Craft::Scriptable
