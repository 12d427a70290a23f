#include "game/Scripts/Module.Input/Utility/AnchoredPositionLimiter.h"

#include <algorithm>

#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/RectTransform.h"

namespace Tovrin::Module::Input::Utility {

ENGINE_REGISTER(AnchoredPositionLimiter);

void AnchoredPositionLimiter::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("range", range);
    r.Field("target", target);
}

void AnchoredPositionLimiter::LateUpdate() {
    auto* area = range.Get();
    auto* moved = target.Get();
    if (!area || !moved)
        return;
    const Engine::Rect rect = area->GetRect();
    Engine::Vector2 p = moved->AnchoredPosition();
    // Each axis alone; max before min so that an inverted rectangle still gives one definite answer.
    p.x = std::min(std::max(p.x, rect.x), rect.x + rect.width);
    p.y = std::min(std::max(p.y, rect.y), rect.y + rect.height);
    moved->SetAnchoredPosition(p);
}

} // namespace Tovrin::Module::Input::Utility
