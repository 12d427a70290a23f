/*
 * Steps through an authored list of dialogues, opening one per PlayNext call through
 * DialogueSingleton. Start rewinds the position and may open the first entry. The position moves
 * on after Open has been called, so a call turned away because a dialogue is showing skips no
 * entry.
 */
#include "game/Scripts/Module.Dialogue/_Test/SimpleDialoguePlayer.h"

#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Dialogue::_Test {

ENGINE_REGISTER(SimpleDialoguePlayer);
ENGINE_REGISTER(WeiredCharPlayer);

void SimpleDialoguePlayer::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("playOnStart", playOnStart);
    r.Field("dialogueSO", dialogueSO);
    r.Method("PlayNext", &SimpleDialoguePlayer::PlayNext);
}

void SimpleDialoguePlayer::Start() {
    index = 0;
    if (playOnStart)
        PlayNext();
}

void SimpleDialoguePlayer::PlayNext() {
    DialogueSingleton* player = nullptr;
    if (!DialogueSingleton::TryGetInstance(player) || DialogueSingleton::IsActivated())
        return;
    // The list does not wrap: with two dialogues, index is 2 after the second, and further calls
    // return here. An empty list returns at once.
    if (index < 0 || index >= static_cast<int>(dialogueSO.size()))
        return;
    DialogueSingleton::Open(dialogueSO[static_cast<std::size_t>(index)], nullptr, true);
    ++index;
}

} // namespace Tovrin::Module::Dialogue::_Test
