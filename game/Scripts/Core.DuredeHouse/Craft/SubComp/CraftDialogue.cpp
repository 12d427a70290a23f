/*
 * Finds the untold story that a craft has just completed, plays it on a small stage and hands
 * control back through onComplete. Open picks the story with FindStory, marks it as told in the
 * tutorial save and calls StartCraftDialogue, which swaps the listed house objects for the stage,
 * moves the camera and opens the dialogue. When the dialogue closes, EndStory puts those objects
 * back and calls onComplete. These steps are tween sequences and callbacks, so Open returns while
 * the story is still to be told.
 */
#include "game/Scripts/Core.DuredeHouse/Craft/SubComp/CraftDialogue.h"

#include <algorithm>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Effect/SimpleFadeEffect.h"
#include "framework/Runtime/Module.SaveLoad/SaveLoadSingleton.h"
#include "game/Scripts/Core.DuredeHouse/Cam/HouseCameraHandler.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureData.h"
#include "game/Scripts/Core.DuredeHouse/Craft/Scriptable/SO_FurnitureStory.h"
#include "game/Scripts/Module.Achievement/SO_Achievement.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_House.h"
#include "game/Scripts/Module.SaveLoad/SaveDataHolder/SaveDataHolder_Tutorial.h"
#include "platform/engine/Bind.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Log.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonGraphic.h"
#include "platform/tween/Sequence.h"

namespace Tovrin::Core::DuredeHouse::Craft::SubComp {

ENGINE_REGISTER(CraftDialogue);

using Saves = Brasko::Module::SaveLoad::SaveLoadSingleton;
using Enum::FurnitureState;
using Tovrin::Module::Dialogue::DialogueSingleton;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_House;
using Tovrin::Module::SaveLoad::SaveDataHolder::SaveDataHolder_Tutorial;

void CraftDialogue::Reflect(Engine::Reflector& r) {
    Behaviour::Reflect(r);
    r.Field("cameraHandler", cameraHandler);
    r.Field("entitiesToDisable", entitiesToDisable);
    r.Field("tConfig", tConfig);
    r.Field("dim", dim);
    r.Field("craftDialogueGroup", craftDialogueGroup);
    r.Field("catGraphics", catGraphics);
    r.Field("duredeGraphic", duredeGraphic);
    r.Field("camPos", camPos);
    r.Field("camZoom", camZoom);
    r.Field("storyList", storyList);
    r.Field("catSkins", catSkins);
    r.Field("ach_firstDlgFound", ach_firstDlgFound);
    r.Field("ach_allDlgFound", ach_allDlgFound);
}

namespace {
// The told mark is saved under the dialogue asset's name, so renaming that asset makes a told
// story count as new.
std::string KeyOf(const Scriptable::SO_FurnitureStory& story) {
    return story.dialogue ? story.dialogue->Name() : std::string();
}

// A null piece or one without a saved state gives an empty optional, which equals neither state,
// so it counts as not crafted.
bool Crafted(const SaveDataHolder_House& house, const Scriptable::SO_FurnitureData* piece) {
    const auto state = piece ? house.GetFurnitureState(piece->NameKey()) : std::nullopt;
    return state == FurnitureState::NotPlaced || state == FurnitureState::Placed;
}
} // namespace

// List order decides when a piece completes several stories. If it finishes both the 2nd and the
// 5th, the 2nd is returned; once that is marked as told, the same call gives the 5th.
const Scriptable::SO_FurnitureStory*
CraftDialogue::FindStory(const Scriptable::SO_FurnitureData* furnitureData) const {
    auto* house = Saves::Get<SaveDataHolder_House>();
    auto* tutorial = Saves::Get<SaveDataHolder_Tutorial>();
    if (!house || !tutorial || !furnitureData)
        return nullptr;
    for (const auto* story : storyList) {
        if (!story || !story->dialogue)
            continue;
        const auto& pieces = story->furnitureList;
        // An empty furnitureList fails here, which keeps it from passing the all_of below with
        // nothing to test.
        const bool about =
            std::ranges::any_of(pieces, [&](const auto* p) { return furnitureData->IsSame(p); });
        if (!about || tutorial->IsDisabled(KeyOf(*story)))
            continue;
        // The piece just crafted is tested too, so its new state must be in the house save before
        // this call. A null entry in the list never counts as crafted and holds the story back.
        if (std::ranges::all_of(pieces, [&](const auto* p) { return Crafted(*house, p); }))
            return story;
    }
    return nullptr;
}

void CraftDialogue::Open(const Scriptable::SO_FurnitureData* furnitureData, Callback onComplete) {
    const auto* story = FindStory(furnitureData);
    // A story that cannot be told (no dialogue player here, or no lines) is kept for a later craft; the
    // craft goes on to its popup.
    DialogueSingleton* player = nullptr;
    if (!story || !DialogueSingleton::TryGetInstance(player) || story->dialogue->Scripts().empty()) {
        if (onComplete)
            onComplete();
        return;
    }
    auto* tutorial = Saves::Get<SaveDataHolder_Tutorial>();
    // Marked before playing, so that a story cut short is not told again and the check of all
    // stories below counts this one.
    tutorial->CheckTutorialDisabledAndSet(KeyOf(*story));
    StartCraftDialogue(story, std::move(onComplete));
    if (ach_firstDlgFound)
        ach_firstDlgFound->CheckAndAchieve();
    // Entries that are null or have no dialogue count as told. With three stories, one of them
    // lacking its dialogue, the achievement comes with the second one told.
    const bool all = std::ranges::all_of(
        storyList, [&](const auto* s) { return !s || !s->dialogue || tutorial->IsDisabled(KeyOf(*s)); });
    if (all && ach_allDlgFound)
        ach_allDlgFound->CheckAndAchieve();
}

// Sets up one side, 0 for left and 1 for right: a cat target shows the cat graphic, Target::Durede
// shows the other one, and a target that is neither hides both.
void CraftDialogue::StageSpeaker(int side, Target target) {
    const auto i = static_cast<std::size_t>(side);
    // A range test, so the cats must stay together in the enum between Nabi and Ember.
    const bool isCat = target >= Target::Nabi && target <= Target::Ember;
    if (duredeGraphic[i])
        duredeGraphic[i]->GetGameObject()->SetActive(target == Target::Durede);
    if (!catGraphics[i])
        return;
    catGraphics[i]->GetGameObject()->SetActive(isCat);
    // The enum value itself is the index into catSkins, so the two orders must agree. The bounds
    // check also drops a negative value, which the cast turns into a huge one.
    const auto skin = static_cast<std::size_t>(target);
    if (skin < catSkins.size()) {
        if (auto* skeleton = catGraphics[i]->GetSkeleton()) {
            skeleton->SetSkin(catSkins[skin]);
            // Slots can keep the old skin's attachments until they are reset, so this must follow
            // SetSkin.
            skeleton->SetSlotsToSetupPose();
        }
    }
}

void CraftDialogue::StartCraftDialogue(const Scriptable::SO_FurnitureStory* story, Callback onComplete) {
    if (!story)
        return;
    if (craftDialogueGroup)
        craftDialogueGroup->SetActive(true);
    for (auto& entity : entitiesToDisable)
        if (entity)
            entity->SetActive(false);
    StageSpeaker(0, story->leftTarget);
    StageSpeaker(1, story->rightTarget);
    const float delayA = tConfig ? tConfig->delayA : 0.0f;
    const auto* dialogueData = story->dialogue;
    auto seq = ::Tween::Sequence::Create();
    seq.SetLink(GetGameObject());
    // The fade joins this interval and the camera moves at 0 s, so all three start together and
    // the dialogue opens after the longer of delayA and the fade.
    seq.AppendInterval(delayA);
    if (dim)
        seq.Join(dim->FadeOut(true));
    seq.InsertCallback(0.0f, Engine::BindLambda(this, [](CraftDialogue* self) {
                           if (!self->cameraHandler)
                               return;
                           self->cameraHandler->DoMove(self->camPos);
                           self->cameraHandler->DoZoom(self->camZoom);
                       }));
    seq.AppendCallback(Engine::BindLambda(this, [dialogueData, onComplete](CraftDialogue* self) {
        // Tested when the dialogue closes, since this component may be gone by then; onComplete
        // runs either way.
        Engine::Ref<CraftDialogue> ref(self);
        DialogueSingleton::Open(
            dialogueData,
            [ref, onComplete] {
                if (ref)
                    ref->EndStory(onComplete);
                else if (onComplete)
                    onComplete();
            },
            true);
    }));
}

void CraftDialogue::EndStory(Callback onComplete) {
    const float delayB = tConfig ? tConfig->delayB : 0.0f;
    Engine::Ref<CraftDialogue> self(this);
    // Not tied to the stage: the craft must reach its popup even if the stage goes away meanwhile.
    auto seq = ::Tween::Sequence::Create();
    if (dim)
        seq.Append(dim->FadeIn(true));
    seq.AppendInterval(delayB);
    seq.AppendCallback([self] {
        if (!self)
            return;
        for (auto& entity : self->entitiesToDisable)
            if (entity)
                entity->SetActive(true);
        if (self->craftDialogueGroup)
            self->craftDialogueGroup->SetActive(false);
    });
    // Kept apart from the callback above, which returns early when the component is gone; this one
    // must still reach onComplete.
    seq.AppendCallback([self, onComplete] {
        if (self && self->cameraHandler)
            self->cameraHandler->DoZoom(self->cameraHandler->prevZoom);
        if (onComplete)
            onComplete();
    });
}

} // namespace Tovrin::Core::DuredeHouse::Craft::SubComp
