#pragma once

#include "platform/audio/AudioSource.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/shared/Event.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/ScrollRect.h"

namespace Engine {
class AudioClip;
class AudioSource;
} // namespace Engine

namespace Tovrin::Module::Cartoon::Epilogue {

/// The credits roll: scrolled in step with its own music, which a held press near the end plays faster;
/// raises `onCreditEnd` once when the music has ended.
class EpilogueCredit : public Engine::Behaviour,
                       public Engine::UI::IPointerDownHandler,
                       public Engine::UI::IPointerUpHandler,
                       public Engine::UI::IPointerExitHandler {
public:
    void OnPointerDown(Engine::UI::PointerEventData& e) override;
    void OnPointerUp(Engine::UI::PointerEventData& e) override;
    void OnPointerExit(Engine::UI::PointerEventData& e) override;

    void Reflect(Engine::Reflector& r) override;

    Engine::Ref<Engine::UI::ScrollRect> scrollRect;
    Engine::Ref<Engine::AudioSource> source;
    const Engine::AudioClip* clip = nullptr;
    Shared::VoidEvent* onCreditEnd = nullptr;
    float minFastForwardNormal = 0.1f;
    float fastForwardMultiplier = 2.0f;
    float normalizedPos = 1.0f;
    bool playingCheck = false;

protected:
    void OnEnable() override;
    void Update() override;
    void LateUpdate() override;
};

} // namespace Tovrin::Module::Cartoon::Epilogue
