// The settings popup as the title opens it: the rows of this build, and the quit question, which keeps the
// popup open while it shows and leaves the game running on "no".

#include <gtest/gtest.h>

#include "framework/Runtime/Module.UI.Popup/Layer/LayerPopup_Modal.h"
#include "framework/Runtime/Module.UI.Popup/PopupSingleton.h"
#include "game/Scripts/Module.UI.Popup/LayerPopup_Setting.h"
#include "game/Scripts/Module.UI.Popup/Setting/Base/OptionModule.h"
#include "platform/engine/Application.h"
#include "platform/engine/FindObjects.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Scene.h"
#include "platform/engine/SceneManager.h"
#include "support/HeadlessWorld.h"

using Brasko::Module::UI::Popup::PopupSingleton;
using Brasko::Module::UI::Popup::Layer::LayerPopup_Modal;
using Tovrin::Module::UI::Popup::LayerPopup_Setting;

TEST(SettingPopup, OpensWithTheRowsOfThisBuildAndAsksBeforeQuitting) {
    Engine::Testing::HeadlessWorld world;
    ASSERT_NE(world.LoadSceneNow("Logo", Engine::LoadSceneMode::Single), nullptr);
    ASSERT_TRUE(world.StepUntil([] {
        auto* scene = Engine::SceneManager::ActiveScene();
        return scene && scene->Name() == "Title";
    }));
    world.StepFrames(2);
    LayerPopup_Setting* templ = nullptr;
    for (auto* p : Engine::FindObjectsOfType<LayerPopup_Setting>(true))
        if (!p->GetGameObject()->ActiveInHierarchy())
            templ = p;
    ASSERT_NE(templ, nullptr) << "the title keeps the popup's template";
    templ->Open();
    world.StepFrames(2);
    auto* popups = PopupSingleton::Instance().Get();
    ASSERT_NE(popups, nullptr);
    ASSERT_EQ(popups->LayerCount(), 1);
    auto* open = dynamic_cast<LayerPopup_Setting*>(popups->Layers().back().Get());
    ASSERT_NE(open, nullptr);

    // Every row's mask holds this build's platform (the screen rows too: the game runs in a desktop window).
    for (auto& row : open->options)
        EXPECT_TRUE(row.Get()->GetGameObject()->ActiveSelf()) << row.Get()->GetGameObject()->Name();

    open->OnClickQuit();
    world.StepFrames(2);
    ASSERT_TRUE(popups->IsModalActive());
    open->Close();
    world.StepFrames(2);
    EXPECT_EQ(popups->LayerCount(), 1) << "the popup stays while its question shows";
    popups->modalPopup.Get()->OnClickResult(static_cast<int>(LayerPopup_Modal::Result::NG));
    world.StepFrames(5);
    EXPECT_FALSE(Engine::Application::QuitRequested()) << "no means the game goes on";
    open->Close();
    world.StepSeconds(1.0);
    EXPECT_EQ(popups->LayerCount(), 0);
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}
