/*
 * Stages the ending in two parts. InitEpilogue changes the scene at once, and PlayEpilogue builds
 * the timed part, which pans the camera and then opens the dialogue with OnEpilogueClosed as its
 * callback. That callback shows the thank-you object, waits, and loads reloadScn behind the
 * transition. InitEpilogue has to run first, because it creates thankYouInst and sets the position
 * the pan starts from.
 */
#include "game/Scripts/Core.DuredeHouse/Epilogue/EpilogueHandler.h"

#include "framework/Runtime/Module.Audio/AudioSingleton.h"
#include "framework/Runtime/Module.Transition/TransitionSingleton.h"
#include "game/Scripts/Core.DuredeHouse/Architecture/HouseStory.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/SceneManager.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/tween/TransformTweens.h"

namespace Tovrin::Core::DuredeHouse::Epilogue {

ENGINE_REGISTER(EpilogueHandler);

void EpilogueHandler::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("isLocked", isLocked);
    r.Field("camHandle", camHandle);
    r.Field("skyTemplate", skyTemplate);
    r.Field("thankYouCanvasTemplate", thankYouCanvasTemplate);
    r.Field("epilogueDlg", epilogueDlg);
    r.Field("camInitPos", camInitPos);
    r.Field("objsToDisable", objsToDisable);
    r.Field("objsToEnable", objsToEnable);
    r.Field("objsToInstantiate", objsToInstantiate);
    r.Field("thankYouDelay", thankYouDelay);
    r.Field("reloadScn", reloadScn);
}

void EpilogueHandler::InitEpilogue() {
    if (isLocked)
        isLocked->SetValue(true);
    GetGameObject()->SetActive(true);
    if (skyTemplate) {
        skyInst = Engine::Instantiate(skyTemplate.Get(), GetTransform());
        skyInst->SetActive(true);
    }
    if (thankYouCanvasTemplate) {
        thankYouInst = Engine::Instantiate(thankYouCanvasTemplate.Get(), GetTransform());
        // Created early but kept hidden; OnEpilogueClosed only has to switch it on.
        thankYouInst->SetActive(false);
    }
    if (camHandle)
        camHandle->SetPosition(camInitPos);
    // Disabling comes before enabling, so an object in both lists ends up active. Empty entries
    // are skipped.
    for (const auto& o : objsToDisable)
        if (o)
            o->SetActive(false);
    for (const auto& o : objsToEnable)
        if (o)
            o->SetActive(true);
    for (const auto& o : objsToInstantiate)
        if (o)
            Engine::Instantiate(o.Get(), GetTransform());
}

::Tween::Sequence EpilogueHandler::PlayEpilogue() {
    // The pause takes 0.5 s and the pan 3 s, so the dialogue opens at 3.5 s, or at 0.5 s without a
    // camHandle.
    auto seq = ::Tween::Sequence::Create();
    seq.AppendInterval(0.5f);
    if (camHandle)
        seq.Append(::Tween::Move(camHandle.Get(), Engine::Vector3::Zero(), 3.0f));
    seq.AppendCallback(Engine::BindLambda(this, [](EpilogueHandler* self) {
        Architecture::HouseStory::OpenDialogue(self->epilogueDlg,
                                               Engine::Bind(self, &EpilogueHandler::OnEpilogueClosed), false);
    }));
    return seq;
}

void EpilogueHandler::OnEpilogueClosed() {
    if (thankYouInst)
        thankYouInst->SetActive(true);
    // Copied so that the load step holds no pointer to this handler, which could be gone once the
    // delay and the cover are over.
    const std::string scene = reloadScn;
    auto seq = ::Tween::Sequence::Create();
    seq.AppendInterval(thankYouDelay);
    auto load = [scene] {
        Brasko::Module::Audio::AudioSingleton::StopChannel(Brasko::Module::Audio::Data::AudioChannel::Bgm,
                                                           true);
        Engine::SceneManager::LoadScene(scene);
    };
    seq.AppendCallback([load] { Brasko::Module::Transition::TransitionSingleton::AfterCover(0, load); });
}

} // namespace Tovrin::Core::DuredeHouse::Epilogue
