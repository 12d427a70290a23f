/*
 * Draws one piece of a set at a time by giving every renderer in the list the same sprite.
 * Initialize picks the current piece from the save, a preview draws over it without touching
 * currData, and ending the preview draws currData again. Placing a piece makes it current. The
 * skin handler shares the membership test but draws nothing.
 */
#include "game/Scripts/Core.DuredeHouse/Furniture/Handler/FurnitureHandler_Frame.h"

#include <algorithm>

#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Furniture/Decorator/IPop.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/render/SpriteRenderer.h"

namespace Tovrin::Core::DuredeHouse::Furniture::Handler {

ENGINE_REGISTER(FurnitureHandler_Frame);
ENGINE_REGISTER(FurnitureHandler_Skin);

namespace {
bool Holds(const std::vector<const FurnitureHandler::Data*>& list, const FurnitureHandler::Data* other) {
    return other && std::find(list.begin(), list.end(), other) != list.end();
}
} // namespace

void FurnitureHandler_Frame::Reflect(Engine::Reflector& r) {
    FurnitureHandler::Reflect(r);
    r.Field("dataList", dataList);
    r.Field("currData", currData);
    r.Field("previewData", previewData);
    r.Field("renderList", renderList);
}

void FurnitureHandler_Skin::Reflect(Engine::Reflector& r) {
    FurnitureHandler::Reflect(r);
    r.Field("dataList", dataList);
}

bool FurnitureHandler_Frame::IsSameData(const Data* other) const {
    return Holds(dataList, other);
}

bool FurnitureHandler_Skin::IsSameData(const Data* other) const {
    return Holds(dataList, other);
}

// A null piece leaves the renderers with the sprite they have.
void FurnitureHandler_Frame::Show(const Data* piece) {
    if (!piece)
        return;
    for (const auto& render : renderList)
        if (render)
            render->SetSprite(piece->PreviewSprite());
}

bool FurnitureHandler_Frame::Initialize() {
    currData = nullptr;
    for (const Data* piece : dataList) {
        // An empty stored state never equals Placed, so a piece without a record is passed over.
        // The first placed piece in list order wins.
        if (piece && StoredState(*piece) == Craft::Enum::FurnitureState::Placed) {
            currData = piece;
            Show(piece);
            return true;
        }
    }
    // With nothing placed, the loop runs on without a break, so the last built-in piece becomes
    // current: with A and B both built in, B is taken.
    for (const Data* piece : dataList)
        if (piece && piece->IsBuiltIn())
            currData = piece;
    return currData != nullptr;
}

void FurnitureHandler_Frame::TogglePreview(const Data* target, bool enable) {
    if (!IsSameData(target))
        return;
    if (enable) {
        if (previewData == target)
            return;
        previewData = target;
        Show(target);
    } else {
        previewData = nullptr;
        Show(currData);
    }
}

void FurnitureHandler_Frame::ToggleActive(const Data* target, bool enable) {
    // Unplacing is ignored, since the set has no empty state: the current piece gives way only
    // when another one is placed.
    if (!enable || !IsSameData(target) || currData == target)
        return;
    currData = target;
    Show(target);
    for (Decorator::IPop* pop : GetGameObject()->GetComponentsInChildren<Decorator::IPop>())
        pop->Pop();
}

} // namespace Tovrin::Core::DuredeHouse::Furniture::Handler
