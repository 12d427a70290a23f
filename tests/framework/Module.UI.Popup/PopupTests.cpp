/*
 * Tests the popup stack, its pause flag and the modal question on a canvas built in code. A Rig
 * creates the world, the canvas and the singleton, and hands out templates under an inactive
 * parent; the singleton opens copies of them. The copies append their hook calls to one static
 * list, so a test can compare the exact order of opens, focus changes and closes. Modal questions
 * run in coroutines that store the answer in an optional, which shows whether and when the caller
 * was resumed.
 */
#include "framework/Runtime/Module.Localization/Architecture/LocaleSO.h"
#include "framework/Runtime/Module.Localization/Helper/LocalizedLabel.h"
#include "framework/Runtime/Module.Localization/LocalizationSingleton.h"
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Default.h"
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Modal.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "framework/Runtime/Module.UI.Popup/Utility/PopupOpener_Modal.h"

#include "platform/engine/GameObject.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Transform.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/ui/Label.h"
#include "support/HeadlessWorld.h"

#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <optional>
#include <utility>

using namespace Brasko::Module::UI::Popup;
using Data::ModalOpenOption;
using Layer::LayerPopup_Default;
using Layer::LayerPopup_Modal;
using Result = LayerPopup_Modal::Result;

namespace {

// The list is static because the singleton creates the copies, so a test cannot hand each one its
// own list before its first hook runs. It outlives a test, which is why Rig clears it.
std::vector<std::string>& Events() {
    static std::vector<std::string> events;
    return events;
}

// Records its hooks by object name ("A(Clone)" -> "A").
class RecordingPopup : public LayerPopup_Default {
public:
    // A name without a parenthesis comes back whole, because find then gives npos and substr takes
    // everything up to the end. A template and its copy therefore report the same tag.
    std::string Tag() const {
        std::string name = GetGameObject()->Name();
        return name.substr(0, name.find('('));
    }
    void OnPreOpen(const std::any&) override { Events().push_back(Tag() + ":pre"); }
    void OnPostOpen(const std::any&) override { Events().push_back(Tag() + ":post"); }
    void OnClose() override { Events().push_back(Tag() + ":close"); }
    void OnLostFocus() override { Events().push_back(Tag() + ":lost"); }
    void OnRegainFocus() override { Events().push_back(Tag() + ":regain"); }
};
// Has the same hooks under a second type, so it can open beside a RecordingPopup that allows a
// single instance.
class OtherPopup : public RecordingPopup {};

} // namespace

ENGINE_REGISTER_AS(RecordingPopup, "PopupTests_RecordingPopup");
ENGINE_REGISTER_AS(OtherPopup, "PopupTests_OtherPopup");

namespace {

// Builds one modal row: a row object with a child that carries the label. The modal's fields point
// at the label, while RowShown looks at the row object, so a hidden row is not the same as a
// hidden label.
Engine::UI::Label* MakeRow(const char* name, Engine::GameObject* parent) {
    auto* row = Engine::GameObject::Create(name, parent);
    auto* labelObject = Engine::GameObject::Create(std::string(name) + "Label", row);
    labelObject->AddComponent<Engine::UI::Label>();
    labelObject->AddComponent<Brasko::Module::Localization::Helper::LocalizedLabel>();
    return labelObject->GetComponent<Engine::UI::Label>();
}

// The popup canvas as the prefab lays it out: the dim, then the modal with its four rows.
class Rig {
public:
    // The singleton's references are set before the first frame is stepped, because its start
    // hides the canvas and the modal and needs them in place. The dim is created before the modal,
    // which gives them child indices 0 and 1.
    Rig() {
        Events().clear();
        world = std::make_unique<Engine::Testing::HeadlessWorld>();
        canvas = Engine::GameObject::Create("PopupCanvas");
        dim = Engine::GameObject::Create("Dim", canvas);
        auto* modalObject = Engine::GameObject::Create("Modal", canvas);
        modal = modalObject->AddComponent<LayerPopup_Modal>();
        modal->titleLabel = MakeRow("Title", modalObject);
        modal->descLabel = MakeRow("Desc", modalObject);
        modal->okButton = MakeRow("OK", modalObject);
        modal->ngButton = MakeRow("NG", modalObject);
        popups = Engine::GameObject::Create("PopupSingleton")->AddComponent<PopupSingleton>();
        popups->isPaused = &paused;
        popups->canvas = canvas;
        popups->dim = dim->GetTransform();
        popups->modalPopup = modal;
        templates = Engine::GameObject::Create("Templates");
        // Objects below an inactive parent are not active in the hierarchy, so the templates stay
        // dormant and the opened copies are the popups that show.
        templates->SetActive(false);
        world->StepFrames(1); // the singleton starts: canvas and modal hidden, flag false
    }
    // The result is a template to pass to OpenLayer, not the popup that will be on screen; use Top
    // or Layer to reach the open copy. With hideOnLostFocus false a copy stays visible when
    // another layer covers it, and with multi true the same template can be opened again while a
    // copy is open.
    template <class P = RecordingPopup>
    P* Template(const char* name, bool hideOnLostFocus = true, bool multi = false) {
        auto* popup = Engine::GameObject::Create(name, templates)->AddComponent<P>();
        popup->hideOnLostFocus = hideOnLostFocus;
        popup->allowMultiInstance = multi;
        return popup;
    }
    // The cast is unchecked here and in Layer, so both are valid only while the open layers come
    // from RecordingPopup or a type derived from it. Top also needs at least one open layer.
    RecordingPopup* Top() { return static_cast<RecordingPopup*>(popups->Layers().back().Get()); }
    RecordingPopup* Layer(int i) { return static_cast<RecordingPopup*>(popups->Layers()[i].Get()); }
    int Index(Engine::Component* c) { return c->GetTransform()->GetSiblingIndex(); }
    int DimIndex() { return dim->GetTransform()->GetSiblingIndex(); }
    bool RowShown(const char* name) {
        return modal->GetTransform()->Find(name)->GetGameObject()->ActiveSelf();
    }

    // Declared before world so that it is destroyed after it: members go in reverse order, and the
    // singleton in that world holds a pointer to this flag.
    Shared::BoolVariable paused;
    std::unique_ptr<Engine::Testing::HeadlessWorld> world;
    Engine::GameObject* canvas = nullptr;
    Engine::GameObject* dim = nullptr;
    Engine::GameObject* templates = nullptr;
    LayerPopup_Modal* modal = nullptr;
    PopupSingleton* popups = nullptr;
};

// The coroutine runs up to the modal's answer during the call itself, so the question is already
// showing when Forget returns. Once the answer is stored, react runs inside whichever call
// delivered it, before that call returns to the test.
Tasks::Task<void> Ask(PopupSingleton* popups, ModalOpenOption option, std::optional<Result>& answer,
                      std::function<void()> react = {}) {
    answer = co_await popups->OpenModal(option);
    if (react)
        react();
}

// An empty ng gives a question with one button, because the modal hides rows that have no text.
ModalOpenOption Option(std::string ng = "No") {
    return ModalOpenOption{false, "Quit?", "Progress is saved.", "Yes", std::move(ng)};
}

TEST(PopupStack, StartsIdleWithTheCanvasAndTheModalHidden) {
    Rig rig;
    EXPECT_FALSE(rig.canvas->ActiveSelf());
    EXPECT_FALSE(rig.modal->GetGameObject()->ActiveSelf());
    EXPECT_FALSE(rig.paused.Value());
    EXPECT_EQ(rig.popups->LayerCount(), 0);
}

// The modal object sits first among the canvas's children here, so a dim placed by the count of open
// layers alone would land beneath the modal instead of beneath A.
TEST(PopupStack, ALayerOpenedOnTopHidesTheOneBelowUntilItCloses) {
    Rig rig;
    auto* a = rig.Template("A");
    auto* b = rig.Template<OtherPopup>("B");
    ASSERT_TRUE(rig.popups->OpenLayer(a));
    EXPECT_TRUE(rig.canvas->ActiveSelf());
    EXPECT_TRUE(rig.paused.Value());
    // The children are now modal, dim, A, so the dim is at index 1 and A at 2.
    EXPECT_EQ(rig.DimIndex() + 1, rig.Index(rig.Top()));
    ASSERT_TRUE(rig.popups->OpenLayer(b));
    // Layers run from bottom to top, so index 0 is A. The pointer stays usable after B closes
    // because A remains open.
    auto* copyA = rig.Layer(0);
    EXPECT_FALSE(copyA->GetGameObject()->ActiveSelf());
    // With B open the order is modal, A, dim, B: the dim has moved up to index 2 and B is at 3.
    EXPECT_EQ(rig.DimIndex() + 1, rig.Index(rig.Top()));
    // A loses focus before B's first hook runs, so B can rely on the layer below having been told
    // already.
    EXPECT_EQ(Events(), (std::vector<std::string>{"A:pre", "A:post", "A:lost", "B:pre", "B:post"}));

    Events().clear();
    ASSERT_TRUE(rig.popups->CloseLastLayer());
    EXPECT_EQ(Events(), (std::vector<std::string>{"B:close", "A:regain"}));
    EXPECT_TRUE(copyA->GetGameObject()->ActiveSelf());
    EXPECT_EQ(rig.DimIndex() + 1, rig.Index(copyA)) << "the dim lies directly beneath A";
    EXPECT_TRUE(rig.paused.Value());
}

TEST(PopupStack, APopupThatKeepsItsFocusLookStaysVisibleUnderTheDim) {
    Rig rig;
    ASSERT_TRUE(rig.popups->OpenLayer(rig.Template("A", false)));
    ASSERT_TRUE(rig.popups->OpenLayer(rig.Template<OtherPopup>("B")));
    auto* copyA = rig.Layer(0);
    EXPECT_TRUE(copyA->GetGameObject()->ActiveInHierarchy());
    EXPECT_LT(rig.Index(copyA), rig.DimIndex());
    EXPECT_LT(rig.DimIndex(), rig.Index(rig.Top()));
}

TEST(PopupStack, SingleInstancePopupsAreRefusedTwiceAndMultiInstanceOnesStack) {
    struct Case {
        bool multi;
        bool secondOpens;
        int layers;
    };
    // In the first case the second open of the same template returns false and the stack stays at
    // one layer. In the second case both copies stack, giving two.
    for (Case c : {Case{false, false, 1}, Case{true, true, 2}}) {
        Rig rig;
        auto* a = rig.Template("A", true, c.multi);
        EXPECT_TRUE(rig.popups->OpenLayer(a));
        EXPECT_EQ(rig.popups->OpenLayer(a), c.secondOpens);
        EXPECT_EQ(rig.popups->LayerCount(), c.layers);
        // Another type is never held back by A.
        EXPECT_TRUE(rig.popups->OpenLayer(rig.Template<OtherPopup>("O")));
    }
}

TEST(PopupStack, OpenAndCloseGoThroughTheSingletonAndUnknownCopiesAreNotClosed) {
    Rig rig;
    auto* a = rig.Template("A");
    // Open is called on the template and Close on the copy. The stack holds copies, so CloseLayer
    // finds no match for the template even though a popup made from it is showing.
    a->Open();
    ASSERT_EQ(rig.popups->LayerCount(), 1);
    EXPECT_FALSE(rig.popups->CloseLayer(a)) << "the template itself is not open";
    EXPECT_FALSE(rig.popups->CloseLayer(nullptr));
    rig.Top()->Close();
    EXPECT_EQ(rig.popups->LayerCount(), 0);
    EXPECT_FALSE(rig.popups->CloseLastLayer());
}

// Closes the last layer from its Update when armed and records the flag late in each frame.
class ClosingProbe : public Engine::Behaviour {
public:
    PopupSingleton* popups = nullptr;
    bool armed = false;
    std::vector<bool> lateFlags;
    Shared::BoolVariable* flag = nullptr;

protected:
    void Update() override {
        // The exchange disarms the probe in the same step, so arming it once closes one layer
        // although Update runs every frame.
        if (std::exchange(armed, false))
            popups->CloseLastLayer();
    }
    // LateUpdate follows the Update calls of the same frame, so each entry is the flag as the rest
    // of that frame sees it.
    void LateUpdate() override { lateFlags.push_back(flag->Value()); }
};

TEST(PopupPause, ClosingTheLastLayerHidesTheCanvasAtOnceAndClearsTheFlagAtTheNextUpdate) {
    Rig rig;
    rig.popups->OpenLayer(rig.Template("A"));
    auto* probe = Engine::GameObject::Create("Probe")->AddComponent<ClosingProbe>();
    probe->popups = rig.popups;
    probe->flag = &rig.paused;
    rig.world->StepFrames(2);
    probe->armed = true;
    // Drops the entries from the two warm-up frames, so that the first one left belongs to the
    // closing frame.
    probe->lateFlags.clear();
    rig.world->StepFrames(1);
    EXPECT_FALSE(rig.canvas->ActiveSelf()) << "hidden at once";
    EXPECT_EQ(probe->lateFlags, (std::vector<bool>{true})) << "set for the rest of the closing frame";
    // Traced over three frames: the first closes the layer in Update and still records true, then
    // the clear happens, and the second and third record false.
    rig.world->StepFrames(2);
    EXPECT_EQ(probe->lateFlags, (std::vector<bool>{true, false, false}))
        << "clear from the next frame's update";
}

TEST(PopupPause, APopupOpenedBeforeTheDelayedClearKeepsTheFlagSet) {
    struct Case {
        const char* name;
        bool modal;
    };
    for (Case c : {Case{"layer", false}, Case{"modal", true}}) {
        Rig rig;
        auto* a = rig.Template("A");
        rig.popups->OpenLayer(a);
        rig.popups->CloseLastLayer();
        std::optional<Result> answer;
        if (c.modal)
            Ask(rig.popups, Option(), answer).Forget();
        else
            rig.popups->OpenLayer(a);
        // Closing the layer left a delayed clear of the flag behind. Stepping three frames gives
        // it time to run, so a clear that ignored the newly opened popup would show here as a
        // false flag.
        rig.world->StepFrames(3);
        EXPECT_TRUE(rig.paused.Value()) << c.name;
        if (c.modal)
            rig.modal->OnClickResult(0);
        else
            rig.popups->CloseLastLayer();
        // Now nothing is open, and one frame is enough for the clear to take effect.
        rig.world->StepFrames(1);
        EXPECT_FALSE(rig.paused.Value()) << c.name;
    }
}

TEST(PopupModal, AModalOverALayerAnsweredOkResumesTheCallerAndGivesTheLayerBack) {
    Rig rig;
    rig.popups->OpenLayer(rig.Template("A"));
    rig.popups->OpenLayer(rig.Template<OtherPopup>("B"));
    std::optional<Result> answer;
    Events().clear();
    Ask(rig.popups, Option(), answer).Forget();
    EXPECT_TRUE(rig.popups->IsModalActive());
    EXPECT_EQ(rig.Index(rig.modal), rig.canvas->ChildCount() - 1) << "the modal above everything";
    // The canvas has four children in the order A, B, dim, modal, so the dim is at index 2 and the
    // modal at 3.
    EXPECT_EQ(rig.DimIndex() + 1, rig.Index(rig.modal));
    EXPECT_TRUE(Events().empty()) << "the top layer is not told it lost focus";
    EXPECT_EQ(rig.modal->titleLabel->Text(), "Quit?");

    // The caller resumes inside this call, which is why the answer can be read on the next line
    // without stepping a frame.
    rig.modal->OnClickResult(0);
    EXPECT_EQ(answer, Result::OK);
    EXPECT_FALSE(rig.popups->IsModalActive());
    // B gets a regain with no earlier lost, so OnRegainFocus in a popup must not assume that
    // OnLostFocus ran before it.
    EXPECT_EQ(Events(), (std::vector<std::string>{"B:regain"}));
    // The modal stays the canvas's last child; the dim still goes directly beneath the top layer.
    EXPECT_EQ(rig.DimIndex() + 1, rig.Index(rig.Top()));
    rig.world->StepFrames(2);
    EXPECT_TRUE(rig.paused.Value()) << "layers are still open";
    EXPECT_TRUE(rig.canvas->ActiveSelf());
}

TEST(PopupModal, TheAnswerResumesTheCallerWhileTheModalStillShows) {
    Rig rig;
    auto* a = rig.Template("A");
    std::optional<Result> first, second;
    // Starts as true so that the false checked below can only come from the reaction having run
    // and been refused.
    bool layerOpened = true;
    // The reaction runs inside OnClickResult, before the modal has closed. OpenLayer is refused
    // and the nested question completes at once with Exception, so a caller that wants to show
    // something next has to wait until the modal is gone.
    Ask(rig.popups, Option(), first, [&] {
        layerOpened = rig.popups->OpenLayer(a);
        Ask(rig.popups, Option(), second).Forget();
    }).Forget();
    rig.modal->OnClickResult(1);
    EXPECT_EQ(first, Result::NG);
    EXPECT_FALSE(layerOpened) << "the modal counts as shown";
    EXPECT_EQ(second, Result::Exception);
    EXPECT_FALSE(rig.popups->IsModalActive());
}

TEST(PopupModal, ASecondOpenGetsExceptionAndLeavesTheFirstUntouched) {
    Rig rig;
    std::optional<Result> first, second;
    Ask(rig.popups, Option(), first).Forget();
    // The refused question completes without waiting for a click. Its title must not reach the
    // label either, since the first question is still on screen.
    Ask(rig.popups, ModalOpenOption{false, "Other", "", "", ""}, second).Forget();
    EXPECT_EQ(second, Result::Exception);
    EXPECT_FALSE(first.has_value());
    EXPECT_EQ(rig.modal->titleLabel->Text(), "Quit?");
    EXPECT_FALSE(rig.popups->OpenLayer(rig.Template("A"))) << "no layer opens over the modal";
    rig.modal->OnClickResult(0);
    EXPECT_EQ(first, Result::OK);
}

TEST(PopupModal, EmptyTextsHideTheirRowsAndLocaleKeysShowTheirTexts) {
    using Brasko::Module::Localization::LocalizationSingleton;
    using Brasko::Module::Localization::Architecture::LocaleSO;
    // The language variable and the locale are declared before the rig, so they outlive the world
    // whose localization singleton points at them.
    Shared::IntVariable language;
    language.SetInitialValue(10);
    LocaleSO en;
    for (auto [key, text] : {std::pair{"T", "Leave?"}, {"D", "Really."}, {"O", "Sure"}, {"N", "Stay"}})
        en.TextDict.Set(key, text);
    Rig rig;
    auto* localization = Engine::GameObject::Create("Localization")->AddComponent<LocalizationSingleton>();
    localization->locales = {&en};
    localization->currLangId = &language;
    localization->Init();

    std::optional<Result> answer;
    Ask(rig.popups, Option(""), answer).Forget();
    EXPECT_TRUE(rig.RowShown("OK"));
    EXPECT_FALSE(rig.RowShown("NG"));
    rig.modal->OnClickResult(0);

    // The leading true makes the texts locale keys, so the title \"T\" shows as \"Leave?\". The NG
    // row hidden by the previous question has to come back, which shows that visibility is set
    // again for each question.
    Ask(rig.popups, ModalOpenOption{true, "T", "D", "O", "N"}, answer).Forget();
    EXPECT_TRUE(rig.RowShown("NG"));
    EXPECT_EQ(rig.modal->titleLabel->Text(), "Leave?");
    EXPECT_EQ(rig.modal->descLabel->Text(), "Really.");
    EXPECT_EQ(rig.modal->okButton->Text(), "Sure");
    EXPECT_EQ(rig.modal->ngButton->Text(), "Stay");
}

TEST(PopupModal, DisablingTheModalWithAnAnswerPendingGivesException) {
    Rig rig;
    std::optional<Result> answer;
    Ask(rig.popups, Option(), answer).Forget();
    // No button is pressed here. Disabling the object completes the pending question, so the
    // awaiting caller is not left suspended.
    rig.modal->GetGameObject()->SetActive(false);
    EXPECT_EQ(answer, Result::Exception);
}

TEST(PopupModal, TheOpenerInvokesTheListOfTheAnswer) {
    Rig rig;
    auto* opener = Engine::GameObject::Create("Opener")->AddComponent<Utility::PopupOpener_Modal>();
    opener->option = Option();
    int ok = 0, ng = 0;
    auto subOk = opener->onOK.AddListener([&] { ++ok; });
    auto subNg = opener->onNG.AddListener([&] { ++ng; });
    // Pressing 0 raises the OK list and 1 the NG list. The -1 case disables the modal instead,
    // which gives Exception and raises neither list, so both counts end at 1. Each round finishes
    // its question before the next Open, which would otherwise be refused.
    for (int pressed : {0, 1, -1}) {
        opener->Open();
        if (pressed >= 0)
            rig.modal->OnClickResult(pressed);
        else
            rig.modal->GetGameObject()->SetActive(false);
    }
    EXPECT_EQ(ok, 1);
    EXPECT_EQ(ng, 1);
}

// Two errors are expected in total, one for the opener and one for the button click; both calls
// return normally.
TEST(PopupModal, WithoutASingletonTheOpenerAndTheButtonsLogAnError) {
    Engine::Testing::HeadlessWorld world;
    PopupSingleton::Initialize();
    auto* opener = Engine::GameObject::Create("Opener")->AddComponent<Utility::PopupOpener_Modal>();
    opener->Open();
    auto* modal = Engine::GameObject::Create("Modal")->AddComponent<LayerPopup_Modal>();
    modal->OnClickResult(0);
    EXPECT_EQ(world.Errors().size(), 2u);
}

} // namespace
