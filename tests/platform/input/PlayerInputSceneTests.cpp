/*
 * Loads scenes in which a PlayerInput names its handlers by object and method, and checks that
 * those handlers are called. MoveReceiver offers its methods by name through Reflect, the loaded
 * scene ties them to the component, and queued stick events then end up in its two vectors. The
 * second test misspells the action and expects the load to fail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "platform/engine/TypeRegistry.h"
#include "platform/input/CallbackContext.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

// Stands in for a game handler bound in scene data.
class MoveReceiver : public Behaviour {
public:
    std::vector<std::pair<InputActionPhase, Vector2>> moves;
    std::vector<std::string> schemes;

    void OnMove(CallbackContext c) { moves.push_back({c.phase, c.ReadValue<Vector2>()}); }
    void OnControlsChanged(std::string scheme) { schemes.push_back(scheme); }
    // The names given here must equal the "method" values in SceneJson, as they are all that ties
    // the data to the code.
    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Method("OnMove", &MoveReceiver::OnMove);
        r.Method("OnControlsChanged", &MoveReceiver::OnControlsChanged);
    }
};
ENGINE_REGISTER(MoveReceiver);

constexpr const char* SceneJson = R"({"objects": [
  {"name": "Handler", "components": [{"$type": "MoveReceiver"}]},
  {"name": "Player", "components": [{"$type": "PlayerInput", "actions": {"asset": "Input/Controls"},
    "defaultControlScheme": "touch", "defaultActionMap": "Player",
    "actionEvents": [{"action": "Player/Move", "onAction": [{"target": {"ref": "Handler"}, "method": "OnMove"}]}],
    "onControlsChanged": [{"target": {"ref": "Handler"}, "method": "OnControlsChanged"}]}]}
]})";

} // namespace

TEST(PlayerInputScene, ContentWiredHandlersReceiveContextsAndSchemeNames) {
    Testing::HeadlessWorld world;
    Scene* scene = world.LoadSceneJson(SceneJson, "Wired");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    // Handler is the first object in the JSON, hence index 0; changing the order there would make
    // this look at the wrong object.
    auto* handler = scene->GetRootGameObjects()[0]->GetComponent<MoveReceiver>();
    world.StepFrames(1);
    InputSystem::QueueEvent(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, -1.0f));
    world.StepFrames(1);
    InputSystem::QueueEvent(InputEvent::GamepadAxisMove(GamepadAxis::LeftX, 0.0f));
    world.StepFrames(1);
    using P = InputActionPhase;
    EXPECT_EQ(
        handler->moves,
        (std::vector<std::pair<P, Vector2>>{
            {P::Started, {-1, 0}}, {P::Performed, {-1, 0}}, {P::Performed, {0, 0}}, {P::Canceled, {0, 0}}}));
    // The default scheme is announced before any input, and the first stick move then switches it.
    // Moving the stick back to the centre announces nothing.
    EXPECT_EQ(handler->schemes, (std::vector<std::string>{"touch", "gamepad"}));
}

TEST(PlayerInputScene, AnActionMissingFromTheAssetIsAContentError) {
    Testing::HeadlessWorld world;
    std::string scene = SceneJson;
    // 13 is the length of Player/Move, which is 11 characters, plus its two quotation marks.
    scene.replace(scene.find("\"Player/Move\""), 13, "\"Player/Jump\"");
    EXPECT_EQ(world.LoadSceneJson(scene, "Broken"), nullptr);
    // Guards the calls to front below, which need at least one logged error.
    ASSERT_FALSE(world.Errors().empty());
    EXPECT_NE(world.Errors().front().find("has no action \"Player/Jump\""), std::string::npos)
        << world.Errors().front();
}
