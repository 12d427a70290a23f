// Focus comes back when a pad takes over with nothing selected: two frames later, unless the helper is gone.

#include <gtest/gtest.h>

#include <memory>

#include "game/Scripts/Module.UI/SelectableUtility.h"
#include "game/Scripts/Module.UI/Selection/RevertToLastSelectedOnDeviceChanged.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/GameObject.h"
#include "platform/ui/EventSystem.h"
#include "support/HeadlessWorld.h"

using Tovrin::Module::UI::SelectableUtility;
using Tovrin::Module::UI::Selection::RevertToLastSelectedOnDeviceChanged;

namespace {

// The world is the first member because members are initialized in order and the later ones create
// their objects in it.
struct Rig {
    Engine::Testing::HeadlessWorld world;
    std::unique_ptr<Shared::StringVariable> scheme = std::make_unique<Shared::StringVariable>();
    Engine::UI::EventSystem* system =
        Engine::GameObject::Create("EventSystem")->AddComponent<Engine::UI::EventSystem>();
    Engine::GameObject* first = Engine::GameObject::Create("First");
    Engine::GameObject* other = Engine::GameObject::Create("Other");
};

// Runs every case against both helper components, which must behave alike when the control scheme
// changes: a pad scheme restores focus, the keyboard does not, and an existing selection is left
// alone.
TEST(FocusRegain, APadTakingOverSelectsAgainTwoFramesLaterWhenNothingIsSelected) {
    struct Case {
        const char* name;
        const char* scheme;
        bool selectedBefore, destroyDuringWait;
        const char* expected; // the selection after the wait
    };
    for (Case c :
         {Case{"gamepad", "gamepad", false, false, "First"}, Case{"switch", "switch", false, false, "First"},
          Case{"keyboard", "keyboard", false, false, ""},
          Case{"already selected", "gamepad", true, false, "Other"},
          Case{"helper destroyed", "gamepad", false, true, ""}}) {
        for (int kind = 0; kind < 2; ++kind) {
            Rig rig;
            rig.system->SetFirstSelectedGameObject(rig.first);
            auto* holder = Engine::GameObject::Create("Helper");
            holder->SetActive(false);
            if (kind == 0) {
                auto* u = holder->AddComponent<SelectableUtility>();
                u->currScheme = rig.scheme.get();
                // Without this the helper would select the object on enable, and the test could
                // not tell that from a reaction to the scheme.
                u->selectOnEnable = false;
                u->selectable = rig.first;
            } else {
                // This helper is given no object to select; the expected "First" has to come from
                // the event system.
                holder->AddComponent<RevertToLastSelectedOnDeviceChanged>()->currScheme = rig.scheme.get();
            }
            holder->SetActive(true);
            rig.world.StepFrames(1);
            // The event system selected its first object when it started; the focus is lost since.
            rig.system->SetSelectedGameObject(c.selectedBefore ? rig.other : nullptr);
            rig.scheme->SetValue(c.scheme);
            rig.world.StepFrames(1);
            // Rules out only the first object, because in the "already selected" case the other
            // one is rightly selected here.
            EXPECT_EQ(rig.system->CurrentSelectedGameObject() == rig.first, false)
                << c.name << ": not at once";
            // Destroyed one frame into the wait, the helper must take its pending selection with
            // it, so the selection stays empty.
            if (c.destroyDuringWait)
                Engine::DestroyImmediate(holder);
            // With the frame above this makes four since the change, comfortably past the
            // two-frame wait.
            rig.world.StepFrames(3);
            auto* now = rig.system->CurrentSelectedGameObject();
            EXPECT_EQ(now ? now->Name() : std::string(), c.expected) << c.name << " (helper " << kind << ")";
        }
    }
}

TEST(SelectableUtility, SelectsOnEnableAndGivesThePreviousSelectionBackWhenDisabled) {
    Rig rig;
    // The other object must be selected before the popup is enabled, because enabling replaces the
    // selection and that is the last chance to remember the old one.
    rig.system->SetSelectedGameObject(rig.other);
    auto* holder = Engine::GameObject::Create("Popup");
    holder->SetActive(false);
    auto* u = holder->AddComponent<SelectableUtility>();
    u->selectable = rig.first;
    u->reselectPreviousOnDisable = true;
    holder->SetActive(true);
    EXPECT_EQ(rig.system->CurrentSelectedGameObject(), rig.first);
    holder->SetActive(false);
    EXPECT_EQ(rig.system->CurrentSelectedGameObject(), rig.other);
}

} // namespace
