/*
 * Shows the player's reaction to earning a piece of furniture, then a popup with its picture. The
 * static OnEarn goes through the handler that Awake registered and does nothing without one. React
 * plays the animation and decides what the popup waits for: the first-time dialogue, the end of
 * the animation, or nothing. CloseZeolitePopup hides it again and is reflected, so it can be bound
 * by name.
 */
#include "game/Scripts/Core.Puzzle/Playback/PlayComponent/CoordEntity/Zeolite/PlayerZeoliteHandler.h"

#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.Puzzle/Playback/PlaybackHandler.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/engine/Bind.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite {

ENGINE_REGISTER(PlayerZeoliteHandler);

using Module::Dialogue::DialogueSingleton;
using Module::SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;

namespace {
// A static inside a function is built on first use, so it does not depend on the order in which
// globals are initialised.
Engine::Ref<PlayerZeoliteHandler>& Current() {
    static Engine::Ref<PlayerZeoliteHandler> current;
    return current;
}
} // namespace

void PlayerZeoliteHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("player", player);
    r.Field("playerAnim", playerAnim);
    r.Field("playerAnimTrack", playerAnimTrack);
    r.Field("zeoliteCanvas", zeoliteCanvas);
    r.Field("zeoliteImg", zeoliteImg);
    r.Field("uiPopSfx", uiPopSfx);
    r.Field("firstEarnedDialogue", firstEarnedDialogue);
    r.Method("CloseZeolitePopup", &PlayerZeoliteHandler::CloseZeolitePopup);
}

PlayerZeoliteHandler* PlayerZeoliteHandler::Instance() {
    return Current().Get();
}

void PlayerZeoliteHandler::Awake() {
    Current() = this;
}

void PlayerZeoliteHandler::OnDestroy() {
    // Only the registered handler clears the entry. If a newer one has already taken its place,
    // destroying the older must not unregister it.
    if (Current().Get() == this)
        Current() = Engine::Ref<PlayerZeoliteHandler>();
}

void PlayerZeoliteHandler::OnEarn(const Furniture* data) {
    if (auto* self = Instance())
        self->React(data);
}

Skeletal::AnimationState* PlayerZeoliteHandler::PlayerState() {
    // The cat is made when the level starts, so scene data cannot point at it: unset, it is the level's cat.
    if (!player.WasSet())
        if (auto* controller = Engine::FindObjectOfType<PlaybackHandler>())
            if (auto* cat = controller->Player())
                player = cat->animator;
    // Null when neither the scene nor the level supplies a skeleton. React then goes on without an
    // animation.
    auto* skeleton = player.Get();
    return skeleton ? skeleton->GetAnimationState() : nullptr;
}

void PlayerZeoliteHandler::React(const Furniture* data) {
    // Stays null when no animation was started, and the popup then has no end to wait for.
    Skeletal::TrackEntryPtr entry;
    if (Skeletal::AnimationState* state = PlayerState(); state && !playerAnim.empty())
        if ((entry = state->SetAnimation(playerAnimTrack, playerAnim, false)))
            entry->SetMixDuration(0.0f, 0.0f);
    auto* tutorial = Brasko::Module::SaveLoad::SaveLoadSingleton::Get<SaveDataHolder_Tutorial>();
    const std::string key = firstEarnedDialogue ? firstEarnedDialogue->Name() : std::string();
    // No dialogue at all counts as seen. With a dialogue but no tutorial save it counts as unseen,
    // so the dialogue is played.
    const bool seen = !firstEarnedDialogue || (tutorial && tutorial->CheckTutorialDisabledAndSet(key));
    // A dialogue nobody can play would never call back, and the picture would never show.
    DialogueSingleton* dialogues = nullptr;
    const bool playable = firstEarnedDialogue && !firstEarnedDialogue->Scripts().empty() &&
                          DialogueSingleton::TryGetInstance(dialogues);
    if (seen || !playable) {
        // Lets go of the wait left from an earlier earning before a new one is set up.
        animEnd_.Reset();
        // The listener keeps the plain `data` pointer, so the furniture must live until the
        // animation ends.
        if (entry)
            animEnd_ =
                entry->AddEndListener(*this, [this, data](Skeletal::TrackEntry&) { OpenZeolitePopup(data); });
        else
            OpenZeolitePopup(data);
    } else {
        // On this route the popup waits for the dialogue's callback, not for the animation.
        DialogueSingleton::Open(
            firstEarnedDialogue,
            Engine::BindLambda(this, [data](PlayerZeoliteHandler* self) { self->OpenZeolitePopup(data); }),
            true);
    }
    // Has to come after the SetAnimation above: the empty animation queues behind the one-shot, so
    // that its last pose is not held on the track.
    if (Skeletal::AnimationState* state = PlayerState())
        state->AddEmptyAnimation(playerAnimTrack, 0.0f, 0.0f);
}

void PlayerZeoliteHandler::OpenZeolitePopup(const Furniture* data) {
    if (uiPopSfx)
        uiPopSfx->PlayOneShot();
    if (auto* canvas = zeoliteCanvas.Get())
        canvas->SetActive(true);
    // Without data the popup still opens, with whatever sprite the image already has.
    if (auto* img = zeoliteImg.Get(); img && data)
        img->SetSprite(data->PreviewSprite());
}

void PlayerZeoliteHandler::CloseZeolitePopup() {
    if (auto* canvas = zeoliteCanvas.Get())
        canvas->SetActive(false);
}

} // namespace Tovrin::Core::Puzzle::Playback::PlayComponent::CoordEntity::Zeolite
