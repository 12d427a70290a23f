/*
 * Drives the popup canvas prefab through its own buttons instead of calling the modal directly.
 * The test instantiates the canvas, steps one frame, then asks a modal question once per button
 * and checks the answer a coroutine stored. Afterwards it opens a layer from a second prefab and
 * presses the close button on the copy. Buttons are found by object path, so renaming an object in
 * a prefab breaks the lookup.
 */
#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Default.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "framework/Runtime/Utility/CustomButton.h"

#include "platform/data/Assets.h"
#include "platform/engine/Asset.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Prefab.h"
#include "platform/engine/Transform.h"
#include "support/HeadlessWorld.h"

#include <gtest/gtest.h>
#include <optional>

using namespace Brasko::Module::UI::Popup;
using Result = Layer::LayerPopup_Modal::Result;

namespace {

// The option is taken by value so that the coroutine frame keeps its own copy while the question
// is pending.
Tasks::Task<void> Ask(PopupSingleton* popups, Data::ModalOpenOption option, std::optional<Result>& answer) {
    answer = co_await popups->OpenModal(option);
}

Brasko::Utility::CustomButton* ButtonAt(Engine::GameObject* root, const char* path) {
    Engine::Transform* t = root->GetTransform()->Find(path);
    return t ? t->GetGameObject()->GetComponent<Brasko::Utility::CustomButton>() : nullptr;
}

// The shipped popup canvas: its buttons answer through OnClickResult 0 and 1, and a popup template's
// close button closes its copy.
TEST(PopupPrefab, TheModalButtonsAnswerAndTheTemplatesCloseButtonClosesItsCopy) {
    Engine::Testing::HeadlessWorld world;
    auto* root = Engine::Instantiate(Engine::Assets::Load<Engine::Prefab>("Prefabs/UI/PopupCanvas"));
    world.StepFrames(1);
    PopupSingleton* popups = nullptr;
    ASSERT_TRUE(PopupSingleton::TryGetInstance(popups));
    for (auto [button, expected] :
         {std::pair{"PopupCanvas/Modal/OK", Result::OK}, {"PopupCanvas/Modal/NG", Result::NG}}) {
        std::optional<Result> answer;
        Ask(popups, Data::ModalOpenOption{false, "Title", "Desc", "Yes", "No"}, answer).Forget();
        auto* press = ButtonAt(root, button);
        ASSERT_NE(press, nullptr) << button;
        // The click resumes the waiting coroutine before it returns, so the answer can be checked
        // without stepping a frame.
        press->ShortcutClick();
        EXPECT_EQ(answer, expected) << button;
        EXPECT_FALSE(popups->IsModalActive());
    }

    auto* settings = Engine::Assets::Load<Engine::Prefab>("Prefabs/UI/Popup_Settings");
    auto* popupTemplate = settings->Root()->GetComponent<Layer::LayerPopup_Default>();
    ASSERT_TRUE(popups->OpenLayer(popupTemplate));
    auto* copy = popups->Layers().back()->GetGameObject();
    ButtonAt(copy, "Panel/Close")->ShortcutClick();
    EXPECT_EQ(popups->LayerCount(), 0);
    // The streamed front() is evaluated only when the expectation fails, and then the list has an
    // entry.
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

} // namespace
