#pragma once

#include "platform/engine/Math/Vector2.h"
#include "platform/engine/Ref.h"

namespace Engine {
class GameObject;
}

namespace Engine::UI {

class Canvas;
class Graphic;

/// One interface element under a screen point; hits come top-most first.
struct RaycastResult {
    Ref<GameObject> gameObject;
    Ref<Graphic> graphic;
    Ref<Canvas> canvas;
    int sortingOrder = 0;
    int depth = 0; // drawing position within its canvas; larger is on top
    Vector2 screenPosition;

    bool IsValid() const { return gameObject.Get() != nullptr; }
};

} // namespace Engine::UI
