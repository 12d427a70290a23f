#pragma once

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Ref.h"
#include "platform/ui/Label.h"

namespace Brasko::Effect {

/// Cycles its label through `textList`, one entry every `interval` seconds of real time, so it runs on
/// while the game is paused. Without a label or texts it disables itself.
class SimpleTextEffect : public Engine::Behaviour {
public:
    void Reflect(Engine::Reflector& r) override;

    std::vector<std::string> textList;
    float interval = 0.1f;
    int id = 0;
    float timer = 0.0f;

protected:
    void Awake() override;
    void OnEnable() override;
    void Update() override;

private:
    void Show();

    Engine::Ref<Engine::UI::Label> text;
    /// The entry shown last; a re-enable shows it again while the count starts over from entry 0.
    std::string builder;
};

} // namespace Brasko::Effect
