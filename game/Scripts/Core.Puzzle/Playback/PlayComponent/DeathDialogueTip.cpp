/*
 * Counts resets and rebirths through two events and opens a tip dialogue when a count hits its
 * threshold. The counters live in this component, while the record of which tips were shown lives
 * in the tutorial save, so a new scene load counts from zero but does not repeat a tip.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/DeathDialogueTip.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent {

ENGINE_REGISTER(DeathDialogueTip);

using Module::Dialogue::DialogueSingleton;
using Module::SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;

void DeathDialogueTip::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("onReset", onReset);
    r.Field("onReborn", onReborn);
    r.Field("firstDeathCount", firstDeathCount);
    r.Field("dialogueOnFirstDeath", dialogueOnFirstDeath);
    r.Field("hintDeathCount", hintDeathCount);
    r.Field("hintResetCount", hintResetCount);
    r.Field("dialogueThirdDeath", dialogueThirdDeath);
}

void DeathDialogueTip::OnEnable() {
    if (onReset)
        resetSub_ = onReset->AddListener(*this, [this] { OnReset(); });
    if (onReborn)
        rebornSub_ = onReborn->AddListener(*this, [this] { OnReborn(); });
}

void DeathDialogueTip::OnDisable() {
    resetSub_.Reset();
    rebornSub_.Reset();
}

void DeathDialogueTip::OnReset() {
    ++resetCount;
    ThirdDeathCheck();
}

void DeathDialogueTip::OnReborn() {
    ++rebornCount;
    FirstDeathCheck();
    ThirdDeathCheck();
}

// The dialogue's name is the key in the save, and it is marked before the dialogue opens. With no
// tutorial save nothing opens, since the showing could not be recorded.
void DeathDialogueTip::OpenOnce(const Dialogue* dialogue) {
    if (!dialogue)
        return;
    auto* tutorial = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_Tutorial>();
    if (!tutorial || tutorial->CheckTutorialDisabledAndSet(dialogue->Name()))
        return;
    DialogueSingleton::Open(dialogue, nullptr, true);
}

void DeathDialogueTip::FirstDeathCheck() {
    if (rebornCount == firstDeathCount)
        OpenOnce(dialogueOnFirstDeath);
}

// The counts are not added together: two resets and two deaths give no hint with thresholds of 3.
// After the third reset, resetCount stays 3, so a following death passes this test again; the
// saved mark in OpenOnce prevents a repeat.
void DeathDialogueTip::ThirdDeathCheck() {
    if (resetCount == hintResetCount || rebornCount == hintDeathCount)
        OpenOnce(dialogueThirdDeath);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent
