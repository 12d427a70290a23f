#pragma once

// What the effect and effect-tween tests share: a headless world stepped in 1/64 s frames (so the times in
// those tests are whole frames and linear values exact), linear ease-pair presets, panels built switched
// off and anchored markers.

#include <memory>
#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace Engine::Testing {

struct EffectRig {
    HeadlessWorld world;
    std::vector<std::unique_ptr<Brasko::Data::EasePairTweenConfig>> presets;

    static std::unique_ptr<Brasko::Data::EasePairTweenConfig>
    LinearPreset(float duration, float delayA = 0.0f, float delayB = 0.0f) {
        auto preset = std::make_unique<Brasko::Data::EasePairTweenConfig>();
        preset->duration = duration;
        preset->delayA = delayA;
        preset->delayB = delayB;
        preset->easeA = ::Tween::Ease::Linear;
        preset->easeB = ::Tween::Ease::Linear;
        return preset;
    }
    // A preset kept for the test's whole length.
    const Brasko::Data::EasePairTweenConfig* Linear(float duration, float delayA = 0.0f,
                                                    float delayB = 0.0f) {
        presets.push_back(LinearPreset(duration, delayA, delayB));
        return presets.back().get();
    }
    // Built switched off, so that fields are set before the object wakes.
    static GameObject* Panel(const char* name = "Panel") {
        GameObject* go = GameObject::Create(name);
        go->SetActive(false);
        go->AddComponent<UI::RectTransform>();
        go->AddComponent<UI::CanvasGroup>();
        return go;
    }
    static UI::RectTransform* Marker(Vector2 at) {
        auto* rt = GameObject::Create("Marker")->AddComponent<UI::RectTransform>();
        rt->SetAnchoredPosition(at);
        return rt;
    }
    // The frame in which a tween made now first updates (elapsed 0); later steps count from there.
    void Begin() { world.StepFrames(1); }
};

} // namespace Engine::Testing
