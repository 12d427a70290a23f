#pragma once

#include <gtest/gtest.h>

#include <string>

#include "platform/engine/GameObject.h"
#include "platform/render/Screen.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace UiTesting {

using namespace Engine;
using namespace Engine::UI;

/// A 1280 x 720 screen with an overlay canvas at scale 1 (canvas units are pixels, origin bottom left)
/// and an event system.
class UiTest : public ::testing::Test {
protected:
    void SetUp() override {
        Screen::Reset();
        Screen::SetSize({1280, 720});
        canvasObject = GameObject::Create("Canvas");
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
        events = GameObject::Create("EventSystem")->AddComponent<EventSystem>();
        Canvas::UpdateAll();
    }
    void TearDown() override { Screen::Reset(); }

    /// A rectangle under `parent` (the canvas when null) centred at `center` in screen pixels when its
    /// parent is the canvas, with the given size.
    RectTransform* Rect(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        auto* go = GameObject::Create(name, parent ? parent : canvasObject);
        auto* rt = go->AddComponent<RectTransform>();
        rt->SetAnchorMin({0, 0});
        rt->SetAnchorMax({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(center);
        return rt;
    }
    Image* ImageAt(const std::string& name, Vector2 center, Vector2 size, GameObject* parent = nullptr) {
        return Rect(name, center, size, parent)->GetGameObject()->AddComponent<Image>();
    }
    std::string TopHit(Vector2 point) {
        auto hits = events->RaycastAll(point);
        return hits.empty() ? std::string("(none)") : hits.front().gameObject->Name();
    }

    Testing::HeadlessWorld world;
    GameObject* canvasObject = nullptr;
    Canvas* canvas = nullptr;
    EventSystem* events = nullptr;
};

} // namespace UiTesting
