/*
 * Drives a cut-scene from opening to closing. Open queues the callback and calls Play, which picks
 * the module for the type, activates the root and starts cut 0; clicks then lead through
 * PlayNextCut to EndCartoon, whose Finish runs the callbacks. Ending hides nothing: Close
 * deactivates the root, and OnDisable then clears the current module and cut-scene.
 */
#include "game/Scripts/Module.Cartoon/CartoonSingleton.h"

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "game/Scripts/Module.Cartoon/Component/CartoonModuleBase.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"

namespace Tovrin::Module::Cartoon {

ENGINE_REGISTER(CartoonSingleton);

namespace {
[[maybe_unused]] const bool Reset = CartoonSingleton::ResetAtStartup();
using Brasko::Module::Audio::AudioSingleton;
using Brasko::Module::Audio::Data::AudioChannel;
} // namespace

void CartoonSingleton::Reflect(Engine::Reflector& r) {
    MonoSingleton::Reflect(r);
    r.Field("modules", modules);
    r.Method("OnClick", &CartoonSingleton::OnClick);
    r.Method("PlayNextCut", &CartoonSingleton::PlayNextCut);
}

void CartoonSingleton::Open(const Architecture::SO_Cartoon* cartoonData, Callback onClosed) {
    CartoonSingleton* self = nullptr;
    if (!TryGetInstance(self) || !cartoonData)
        return;
    // Registered first, so that a cut-scene that ends at once still calls back; taken back when nothing
    // can show it.
    const bool registered = static_cast<bool>(onClosed);
    if (registered)
        self->_onClosed.push_back(std::move(onClosed));
    // Play adds no callback itself, so on failure the last entry is the one pushed above.
    if (!self->Play(*cartoonData) && registered && !self->_onClosed.empty())
        self->_onClosed.pop_back();
}

void CartoonSingleton::Close() {
    CartoonSingleton* self = nullptr;
    if (!TryGetInstance(self))
        return;
    self->isActivated_ = false;
    // Closing before the end drops the waiting callbacks without running them.
    self->_onClosed.clear();
    self->Hide();
}

bool CartoonSingleton::IsActivated() {
    CartoonSingleton* self = nullptr;
    return TryGetInstance(self) && self->isActivated_;
}

void CartoonSingleton::Start() {
    GetGameObject()->SetActive(false);
}

void CartoonSingleton::OnDisable() {
    // Switched off along with the root, so that the next showing, perhaps of another type, does
    // not start with this module active.
    if (auto* module = currModule.Get())
        module->GetGameObject()->SetActive(false);
    currModule = nullptr;
    currCartoon = nullptr;
    isActivated_ = false;
}

bool CartoonSingleton::Play(const Architecture::SO_Cartoon& cartoonData) {
    const Engine::Ref<::Tovrin::Module::Cartoon::Component::CartoonModuleBase>* found =
        modules.Find(cartoonData.cartoonType);
    ::Tovrin::Module::Cartoon::Component::CartoonModuleBase* module = found ? found->Get() : nullptr;
    if (!module) {
        currModule = nullptr;
        return false;
    }
    currModule = module;
    currCartoon = &cartoonData;
    GetGameObject()->SetActive(true);
    isActivated_ = true;
    // PlayNextCut increments first, so -1 makes the first cut 0.
    currCutIndex = -1;
    maxCutIndex = cartoonData.MaxLenght();
    module->Initialize(cartoonData);
    // With a count of 0 this ends the cut-scene at once, and the callbacks run before Play
    // returns.
    PlayNextCut();
    return true;
}

void CartoonSingleton::Hide() {
    GetGameObject()->SetActive(false);
}

void CartoonSingleton::PlayNextCut() {
    currCutIndex += 1;
    // With three cuts, indices 0 to 2 play and 3 ends the cut-scene; from 4 on, further clicks
    // stop here, so the end is not run twice.
    if (currCutIndex > maxCutIndex)
        return;
    if (currCutIndex == maxCutIndex) {
        EndCartoon();
        return;
    }
    // Music changes only with the first cut: the cut-scene's own fades in, or the channel stops
    // when it has none.
    if (currCutIndex == 0) {
        if (currCartoon && currCartoon->bgmRef)
            currCartoon->bgmRef->SwitchFade(true);
        else
            AudioSingleton::StopChannel(AudioChannel::Bgm, true);
    }
    if (auto* module = currModule.Get())
        module->PlayNextCut(currCutIndex);
}

void CartoonSingleton::OnClick() {
    ::Tovrin::Module::Cartoon::Component::CartoonModuleBase* module = currModule.Get();
    // SkipCurrent must be asked first: a click during a running cut only completes it, and the
    // next click advances.
    if (module && module->IsClickControl() && !module->SkipCurrent())
        PlayNextCut();
}

void CartoonSingleton::EndCartoon() {
    if (currCartoon && currCartoon->bgmRef)
        currCartoon->bgmRef->Stop(true);
    Finish();
}

void CartoonSingleton::Finish() {
    // Taken before the calls, so that a cut-scene opened from a callback keeps its own.
    std::vector<Callback> callbacks = std::move(_onClosed);
    // The loop works on the local list, so a callback may call Close, which clears the member,
    // without disturbing it.
    _onClosed.clear();
    for (Callback& fn : callbacks)
        if (fn)
            fn();
}

} // namespace Tovrin::Module::Cartoon
