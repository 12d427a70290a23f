#pragma once

#include <string>

#include "framework/Runtime/Core/MonoSingleton.h"
#include "framework/Runtime/Helper/Timer.h"
#include "platform/tween/Tween.h"

namespace Engine::UI {
class Label;
class RectTransform;
} // namespace Engine::UI
namespace Brasko::Data {
class EasePairTweenConfig;
}

namespace Brasko::Module::UI::Toast {

/// Slides a message panel in from its hidden place, keeps it for the timer's time (counted from the
/// opening) and slides it out again.
class ToastSingleton : public Core::MonoSingleton<ToastSingleton> {
public:
    static constexpr const char* TestText = "토스트 메세지입니다!";

    Engine::Ref<Engine::UI::Label> msgLabel;
    Engine::Ref<Engine::UI::RectTransform> target;
    Engine::Ref<Engine::UI::RectTransform> showPos;
    Engine::Ref<Engine::UI::RectTransform> hidePos;
    Helper::Timer timer;
    const Data::EasePairTweenConfig* config = nullptr;

    /// Shows `msg` when a toast singleton exists; a toast already showing starts over with the new text.
    static void Open(const std::string& msg);
    void Show(const std::string& msg);
    void TestOpen();

    void Reflect(Engine::Reflector& r) override;

protected:
    void Start() override;
    void Update() override;

private:
    float Duration() const;

    ::Tween::Tween _tween;
};

} // namespace Brasko::Module::UI::Toast
