/*
 * Provides a working dialogue player for tests, built entirely in code. The constructor fills the
 * assets, creates the headless world and then builds the scene: localization, position markers,
 * resources, config, speaker boxes and finally the player, which is woken last. A test makes a
 * dialogue, starts it, and then alternates Settle, which steps until the player waits, with Click.
 * The cut-scene rig derives from this class and adds its own modules to the same world.
 */
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "framework/Runtime/Data/EasePairTweenConfig.h"
#include "framework/Runtime/Module.Audio/Data/_Base/AudioRefBase.h"
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "game/Scripts/Module.Dialogue/Architecture/DialogueSO.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueGroup.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueGroupConfig.h"
#include "game/Scripts/Module.Dialogue/Component/DialogueResourceHolder.h"
#include "game/Scripts/Module.Dialogue/CustomEvent/DialogueEventHandler.h"
#include "game/Scripts/Module.Dialogue/DialogueSingleton.h"
#include "platform/engine/GameObject.h"
#include "platform/render/Sprite.h"
#include "platform/shared/Variable.h"
#include "platform/text/Typewriter.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/RectTransform.h"
#include "support/HeadlessWorld.h"

namespace Tovrin::Testing {

/// A sound reference that counts its plays (every play asks it to validate first) and never sounds.
class CountingSound : public Brasko::Module::Audio::Data::Base::AudioRefBase {
public:
    // The name matters, since sound actions find an effect by it.
    explicit CountingSound(std::string name) { SetName(std::move(name)); }
    Brasko::Module::Audio::Data::AudioChannel Channel() const override {
        return Brasko::Module::Audio::Data::AudioChannel::Sfx_Effect;
    }
    const Engine::AudioClip* Clip() const override { return nullptr; }
    float Volume() const override { return 1.0f; }
    bool Loop() const override { return false; }
    bool ShowLog() const override { return false; }
    // Returning false ends the play here, so the null clip is never needed and no audio player has
    // to exist.
    bool Validate() const override {
        ++plays;
        return false;
    }
    // Mutable because the count goes up inside the const Validate.
    mutable int plays = 0;
};

using Line = std::pair<std::string, std::string>; // speaker key, text

/// A dialogue player built in code: two speaker boxes, a language table, counting typing sounds and the
/// shared line index and pause flag. Assets come before the world, which they outlive.
class DialogueRig {
public:
    using LocaleSO = Brasko::Module::Localization::Architecture::LocaleSO;
    using DialogueSO = Module::Dialogue::Architecture::DialogueSO;

    // The texts map a text key to the text shown. The assets are filled before the world exists,
    // so the components built afterwards find them complete.
    explicit DialogueRig(std::vector<std::pair<std::string, std::string>> texts = {}, int boxCount = 2)
        : typing("Typing"), tomTyping("TomTyping") {
        locale.Language = Engine::SystemLanguage::English;
        for (auto& [k, v] : texts)
            locale.TextDict.Set(k, v);
        language.SetInitialValue(10);
        showHide.duration = 0.25f;
        // Linear easing keeps progress proportional to time: halfway through the 0.25 s a box is
        // halfway along.
        showHide.easeA = showHide.easeB = ::Tween::Ease::Linear;
        backFront.duration = 0.125f;
        backFront.easeA = backFront.easeB = ::Tween::Ease::Linear;
        // These names must match the portrait keys that MakeDialogue writes, because portraits are
        // looked up by name.
        portraitTom.SetName("Tom_Happy");
        portraitNabi.SetName("Nabi_Smile");
        portraits.sprites = {&portraitTom, &portraitNabi};
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
        Build(boxCount);
    }

    /// A dialogue asset of the given lines (speaker key, text key).
    DialogueSO* MakeDialogue(const std::string& name, const std::vector<Line>& lines,
                             float postDelay = 0.0f) {
        // The rig keeps the asset and returns a plain pointer that is valid as long as the rig.
        // Storing unique_ptrs means that further dialogues do not move the earlier ones.
        auto d = std::make_unique<DialogueSO>();
        d->SetName(name);
        std::vector<Module::Dialogue::Architecture::Data::ScriptData> scripts;
        for (const auto& [speaker, text] : lines) {
            Module::Dialogue::Architecture::Data::ScriptData s;
            s.nameKey = speaker;
            // Every speaker other than "Tom" gets Nabi's portrait, so a new speaker needs no extra
            // sprite.
            s.portraitKey = speaker == "Tom" ? "Tom_Happy" : "Nabi_Smile";
            // This is a key into the language table, not the text itself: "Hi" shows as "Hi." when
            // the texts contain that pair.
            s.textKey = text;
            scripts.push_back(s);
        }
        d->Initialize("", "", "", std::move(scripts));
        d->SetPostDelay(postDelay);
        dialogues.push_back(std::move(d));
        return dialogues.back().get();
    }

    // The index is not checked; it has to be from 0 to one less than the box count, which is 2 by
    // default.
    Module::Dialogue::Component::DialogueGroup* Box(int i) const {
        return boxes[static_cast<std::size_t>(i)];
    }
    bool BoxShown(int i) const { return Box(i)->GetGameObject()->ActiveSelf(); }
    bool Typing() const {
        for (auto* b : boxes)
            if (b->typewriter->IsTyping())
                return true;
        return false;
    }
    /// Steps until the player waits for a click (or the frame limit).
    void Settle() {
        // Both conditions count, because a player that accepts clicks may still have a box typing.
        // Stepping gives up after 2000 frames, so returning from here does not prove that the
        // player is waiting. The player must still exist.
        world->StepUntil([&] { return player->IsInteractable() && !Typing(); }, 2000);
    }
    // Calls the handler directly, so no pointer event or hit test is involved.
    void Click() { player->OnClickDialogue(); }

    LocaleSO locale;
    Shared::IntVariable language;
    Shared::IntVariable dialogueIndex;
    Shared::BoolVariable paused;
    Brasko::Data::EasePairTweenConfig showHide;
    Brasko::Data::EasePairTweenConfig backFront;
    CountingSound typing;
    CountingSound tomTyping;
    Engine::Sprite portraitTom;
    Engine::Sprite portraitNabi;
    Brasko::DataAssets::SpriteList portraits;
    std::vector<std::unique_ptr<DialogueSO>> dialogues;
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;

    // These pointers and the ones below do not own anything: the objects belong to the world, and
    // a pointer dangles once a test destroys its object.
    Module::Dialogue::DialogueSingleton* player = nullptr;
    Module::Dialogue::Component::DialogueGroupConfig* config = nullptr;
    Module::Dialogue::Component::DialogueResourceHolder* resources = nullptr;
    std::vector<Module::Dialogue::Component::DialogueGroup*> boxes;
    Engine::GameObject* canvas = nullptr;
    Engine::Transform* initPos = nullptr;
    Engine::Transform* idlePos = nullptr;
    Engine::Transform* backPos = nullptr;

private:
    template <class T> T* Add(Engine::GameObject* o) { return o->AddComponent<T>(); }

    // The order follows the references: MakeBox stores the config in each box and wakes the box,
    // and the player takes the finished boxes, so config, boxes and player have to come in that
    // sequence.
    void Build(int boxCount) {
        using namespace Module::Dialogue;
        auto* loc = Engine::GameObject::Create("Localization")
                        ->AddComponent<Brasko::Module::Localization::LocalizationSingleton>();
        loc->locales = {&locale};
        loc->currLangId = &language;
        // Called by hand after the assignments, because the object was already active when the
        // component was added and had no table or language yet.
        loc->Init();

        auto* markers = Engine::GameObject::Create("Markers");
        initPos = Engine::GameObject::Create("Init", markers)->GetTransform();
        // A box rises 200 units from its hidden place to the idle one. The back place lies 50
        // units higher at nine tenths of the size, so a box there looks further away.
        initPos->SetLocalPosition({0, -400, 0});
        idlePos = Engine::GameObject::Create("Idle", markers)->GetTransform();
        idlePos->SetLocalPosition({0, -200, 0});
        backPos = Engine::GameObject::Create("Back", markers)->GetTransform();
        backPos->SetLocalPosition({0, -150, 0});
        backPos->SetLocalScale({0.9f, 0.9f, 1});

        auto* holderObject = Engine::GameObject::Create("Resources");
        // The holder builds its lookup tables when it wakes, so the lists are assigned while it is
        // inactive.
        holderObject->SetActive(false);
        resources = Add<Component::DialogueResourceHolder>(holderObject);
        resources->portraitList = &portraits;
        resources->typewriterSfxDict.Set("default", &typing);
        // Tom has a typing sound of his own, so the two counters tell a test which entry was used
        // for a line.
        resources->typewriterSfxDict.Set("Tom", &tomTyping);
        Brasko::Data::ColorGroup fallback;
        fallback.enabled = {1, 1, 0, 1};
        fallback.disabled = {0.5f, 0.5f, 0, 1};
        resources->nameTagColors.Set("default", fallback);
        holderObject->SetActive(true);

        canvas = Engine::GameObject::Create("DialogueCanvas");
        auto* pivot = Engine::GameObject::Create("Pivot", canvas);
        pivot->AddComponent<Engine::UI::RectTransform>();
        auto* pivotGroup = Add<Engine::UI::CanvasGroup>(pivot);

        auto* configObject = Engine::GameObject::Create("Config");
        config = Add<Component::DialogueGroupConfig>(configObject);
        config->initPos = initPos;
        config->idlePos = idlePos;
        config->backPos = backPos;
        config->showHideTConfig = &showHide;
        config->backFrontTConfig = &backFront;
        config->charsToSkip = " .";

        for (int i = 0; i < boxCount; ++i)
            boxes.push_back(MakeBox(pivot, i));

        auto* playerObject = Engine::GameObject::Create("Dialogue");
        // Kept inactive until the canvas, boxes, config and shared variables are set, so that the
        // player does not start half wired.
        playerObject->SetActive(false);
        player = Add<DialogueSingleton>(playerObject);
        player->canvas = canvas;
        for (auto* b : boxes)
            player->groups.emplace_back(b);
        player->config = config;
        player->resourceHolder = resources;
        player->dialogueIndex = &dialogueIndex;
        player->isPaused = &paused;
        player->dlgPivot = pivotGroup;
        // The config and the player refer to each other, so this half of the link has to wait
        // until the player exists.
        config->dialogue = player;
        Add<CustomEvent::DialogueEventHandler>(Engine::GameObject::Create("Events"))->resourceHolder =
            resources;
        playerObject->SetActive(true);
        world->StepFrames(1); // the player hides its canvas as it starts
    }

    // Needs the config to be set already. The box comes back hidden, with its parts wired.
    Module::Dialogue::Component::DialogueGroup* MakeBox(Engine::GameObject* pivot, int i) {
        using namespace Module::Dialogue::Component;
        auto* box = Engine::GameObject::Create("Box" + std::to_string(i), pivot);
        box->SetActive(false);
        box->AddComponent<Engine::UI::RectTransform>();
        auto* group = Add<DialogueGroup>(box);
        group->config = config;
        group->parentGroup = Add<Engine::UI::CanvasGroup>(box);
        auto* text = Engine::GameObject::Create("Text", box);
        // The label comes first because the localized label and the typewriter added next work on
        // the same object. The name object further down gets no typewriter, so names are not typed
        // out.
        Add<Engine::UI::Label>(text);
        group->typewriterLocalized = Add<Brasko::Module::Localization::Helper::LocalizedLabel>(text);
        group->typewriter = Add<Engine::Text::Typewriter>(text);
        // At this speed "Hi." with its 3 characters takes 3 / 32 s, a little under 0.1 s.
        group->typewriter->charactersPerSecond = 32.0f;
        auto* name = Engine::GameObject::Create("Name", box);
        Add<Engine::UI::Label>(name);
        group->nameLabel = Add<Brasko::Module::Localization::Helper::LocalizedLabel>(name);
        group->nameTag = Add<Engine::UI::Image>(Engine::GameObject::Create("Tag", box));
        group->portraitImg = Add<Engine::UI::Image>(Engine::GameObject::Create("Portrait", box));
        group->images.emplace_back(Add<Engine::UI::Image>(Engine::GameObject::Create("Frame", box)));
        group->indicator = Engine::GameObject::Create("Indicator", box);
        // Woken once so that the box wires its typewriter, then hidden as scene data leaves it.
        box->SetActive(true);
        box->SetActive(false);
        return group;
    }
};

} // namespace Tovrin::Testing
