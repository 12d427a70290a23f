/*
 * Listens to three input actions while enabled and passes them to the controller. A move value
 * goes through DirectionOf first, and a value without a clear direction is dropped. No lock is
 * tested here, because the controller's TryMove, OnClickUndo and OnClickReset each check it
 * themselves.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/PuzzleKeyInput.h"

#include <cmath>

#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/CallbackContext.h"
#include "platform/input/InputAction.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(PuzzleKeyInput);

using Brasko::Data::Direction;

void PuzzleKeyInput::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("controller", controller);
    r.Field("move", move);
    r.Field("undo", undo);
    r.Field("reset", reset);
}

std::optional<Direction> PuzzleKeyInput::DirectionOf(Engine::Vector2 value) {
    constexpr float DeadZone = 0.5f;
    // Both axes must be inside the dead zone to be ignored; exactly 0.5 already counts.
    if (std::fabs(value.x) < DeadZone && std::fabs(value.y) < DeadZone)
        return std::nullopt;
    // A tie goes to the horizontal axis: (0.7, 0.7) is Right, while (-0.2, 0.8) is Up. The chosen
    // axis cannot be 0 here, so the sign tests need no third case.
    if (std::fabs(value.x) >= std::fabs(value.y))
        return value.x > 0 ? Direction::Right : Direction::Left;
    return value.y > 0 ? Direction::Up : Direction::Down;
}

void PuzzleKeyInput::OnEnable() {
    if (auto* action = move.Action()) {
        action->Enable();
        moveSub_ = action->Performed().Add(*this, [this](const Engine::CallbackContext& ctx) {
            if (auto dir = DirectionOf(ctx.ReadValue<Engine::Vector2>()))
                if (auto* c = controller.Get())
                    c->TryMove(*dir);
        });
    }
    if (auto* action = undo.Action()) {
        action->Enable();
        undoSub_ = action->Performed().Add(*this, [this](const Engine::CallbackContext&) {
            if (auto* c = controller.Get())
                c->OnClickUndo();
        });
    }
    if (auto* action = reset.Action()) {
        action->Enable();
        resetSub_ = action->Performed().Add(*this, [this](const Engine::CallbackContext&) {
            if (auto* c = controller.Get())
                c->OnClickReset();
        });
    }
}

void PuzzleKeyInput::OnDisable() {
    // Only this component's listeners are removed; the actions themselves stay enabled.
    moveSub_.Reset();
    undoSub_.Reset();
    resetSub_.Reset();
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
