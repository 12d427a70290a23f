#pragma once

#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Behaviour.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

/// Tip dialogues for a player who struggles: one after the first death of a scene load, one after the
/// third death or the third reset. Each is shown once in the game's life.
class DeathDialogueTip : public Engine::Behaviour {
public:
    using Dialogue = Module::Dialogue::Architecture::DialogueSO;

    Shared::VoidEvent* onReset = nullptr;
    Shared::VoidEvent* onReborn = nullptr;
    int firstDeathCount = 1;
    const Dialogue* dialogueOnFirstDeath = nullptr;
    int hintDeathCount = 3;
    int hintResetCount = 3;
    const Dialogue* dialogueThirdDeath = nullptr;
    int rebornCount = 0;
    int resetCount = 0;

    void OnReset();
    void OnReborn();
    void FirstDeathCheck();
    void ThirdDeathCheck();

    void Reflect(Engine::Reflector& r) override;

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    static void OpenOnce(const Dialogue* dialogue);

    Engine::Subscription resetSub_, rebornSub_;
};

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
