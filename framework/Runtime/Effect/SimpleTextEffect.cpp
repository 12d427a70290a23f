/*
 * Steps an index through a list of texts and copies the chosen entry to the label. Awake validates
 * the list and index that Update relies on.
 */
#include "framework/Runtime/Effect/SimpleTextEffect.h"

#include "platform/engine/Reflector.h"
#include "platform/engine/Time.h"
#include "platform/engine/TypeRegistry.h"

namespace Brasko::Effect {

ENGINE_REGISTER(SimpleTextEffect);

void SimpleTextEffect::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("textList", textList);
    r.Field("interval", interval);
    r.Field("id", id);
    r.Field("timer", timer);
}

void SimpleTextEffect::Awake() {
    text = GetComponent<Engine::UI::Label>();
    if (!text || textList.empty()) {
        // Disabling here keeps Update from running with an empty list, where the modulo would
        // divide by zero.
        SetEnabled(false);
        return;
    }
    // An authored id past the list would read outside it; the cycle starts from entry 0 then.
    if (id < 0 || id >= static_cast<int>(textList.size()))
        id = 0;
    builder = textList[id];
}

void SimpleTextEffect::OnEnable() {
    id = 0;
    timer = 0.0f;
    Show();
}

void SimpleTextEffect::Update() {
    timer += Engine::Time::UnscaledDeltaTime();
    if (timer < interval)
        return;
    // Subtracting rather than zeroing keeps the average pace: with interval 0.1, a count of 0.13
    // leaves 0.03. One call advances a single entry, however long the frame was.
    timer -= interval;
    id = (id + 1) % static_cast<int>(textList.size());
    builder = textList[id];
    Show();
}

void SimpleTextEffect::Show() {
    if (Engine::UI::Label* label = text.Get())
        label->SetText(builder);
}

} // namespace Brasko::Effect
