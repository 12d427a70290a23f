/*
 * Parses text scripts, checks the entries or the error they give, and plays some of them to see
 * the input they cause. Parse and Load give a result that tests false on failure and put the
 * reason into the error string passed to them. A player is handed its script once and is then
 * carried along by the stepping of the world, so a test calls Play first and steps afterwards.
 * Frames last 1/64 s, a value that binary floating point holds exactly, which lets one test
 * compare frame times with plain equality.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "InputTestSupport.h"
#include "platform/engine/Application.h"
#include "platform/engine/Time.h"
#include "platform/input/Gamepad.h"
#include "platform/input/InputScript.h"
#include "platform/input/InputScriptPlayer.h"
#include "platform/input/InputSystem.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

TEST(InputScriptTest, ScriptDrivesAnActionAtTheScriptedTimes) {
    Testing::HeadlessWorld world; // 1/64 s frames
    InputAction move("Move", InputActionType::Vector2);
    move.AddBinding(InputBinding::Vector2D("keyboard/upArrow", "keyboard/downArrow", "keyboard/leftArrow",
                                           "keyboard/rightArrow"));
    move.AddBinding(InputBinding::Control("gamepad/leftStick"));
    move.Enable();
    std::vector<std::pair<double, Vector2>> performed;
    // Reads the clock inside the callback, so each value is paired with the time of the frame that
    // reported it and not with the time written in the script.
    auto recording = move.Performed().Add([&](const CallbackContext& c) {
        performed.push_back({Time::UnscaledTime(), c.ReadValue<Vector2>()});
    });

    std::string error;
    // An entry takes effect in the first frame that reaches its time: 0.25 is frame 16 and 0.5 is
    // frame 32, while 0.51 lies at 32.64 frames and so waits for frame 33. Text after a # is
    // ignored, both on a line of its own and behind an entry.
    auto script = InputScript::Parse(R"(# a short walk
0.25  key down rightArrow
0.5   key up rightArrow
0.51  gamepad stick left 0 1   # falls in the frame that ends at 0.515625
1     gamepad stick left 0 0
)",
                                     "walk", error);
    ASSERT_TRUE(script) << error;
    InputScriptPlayer player;
    player.Play(*script);
    // 1.5 s is 96 frames, enough to pass the last entry at 1.0 and let the player finish.
    world.StepSeconds(1.5);
    EXPECT_TRUE(player.Finished());
    std::vector<std::pair<double, Vector2>> expected{
        {0.25, {1, 0}}, {0.5, {0, 0}}, {0.515625, {0, 1}}, {1.0, {0, 0}}};
    EXPECT_EQ(performed, expected);
}

TEST(InputScriptTest, ScriptTimesCountFromWhenItStarts) {
    Testing::HeadlessWorld world;
    // One second passes before Play. If the script counted from the start of the world, its entry
    // at 0.5 would already be overdue and fire at once.
    world.StepFrames(64);
    std::string error;
    auto script = InputScript::Parse("0.5 key down z\n", "late", error);
    ASSERT_TRUE(script);
    InputScriptPlayer player;
    player.Play(*script);
    // 31 frames are 0.484375 s, just short of 0.5; the one after them lands on it exactly.
    world.StepFrames(31);
    EXPECT_FALSE(InputSystem::KeyHeld(Key::Z));
    world.StepFrames(1);
    EXPECT_TRUE(InputSystem::KeyDownThisFrame(Key::Z));
}

TEST(InputScriptTest, EveryDeviceHasItsLines) {
    std::string error;
    // All twelve entries share the time 0, so the index checks below also show that entries with
    // equal times keep the order of their lines. The empty first line of the literal adds no
    // entry.
    auto script = InputScript::Parse(R"(
0 mouse move 120 80
0 mouse down left 120 80
0 mouse up right 1 2
0 mouse scroll 0 -1
0 touch down 100 200
0 touch move 180 200
0 touch up 180 200
0 gamepad connect switch
0 gamepad down buttonSouth
0 gamepad up dpad/left
0 gamepad trigger right 0.8
0 gamepad disconnect
)",
                                     "all", error);
    ASSERT_TRUE(script) << error;
    const auto& e = script->Entries();
    // Stops the test on a wrong count, because the indexing below would otherwise read past the
    // end.
    ASSERT_EQ(e.size(), 12u);
    EXPECT_EQ(e[1].event.type, InputEvent::Type::MouseButtonDown);
    EXPECT_EQ(e[5].event.position, (Vector2{180, 200}));
    // The script's short word is turned into the full layout name.
    EXPECT_EQ(e[7].event.layout, "SwitchGamepad");
    EXPECT_EQ(e[9].event.button, GamepadButton::DpadLeft);
    EXPECT_FLOAT_EQ(e[10].event.value, 0.8f);
    EXPECT_EQ(e[11].event.type, InputEvent::Type::DeviceRemoved);
}

TEST(InputScriptTest, FaultsNameTheLine) {
    struct Case {
        const char* text;
        const char* expected;
    };
    // The prefix is the name given to Parse and a line number that starts at 1 and counts blank
    // lines: two newlines before the text give s:3. A negative time is refused with the same
    // message as a word.
    for (auto c : std::vector<Case>{
             {"x key down a", "s:1: a line starts with its time"},
             {"-1 key down a", "s:1: a line starts with its time"},
             {"\n\n1 key down jump", "s:3: unknown key \"jump\""},
             {"1 key press a", "s:1: a key goes \"down\" or \"up\""},
             {"1 key", "s:1: a line is"},
             {"1 key down", "s:1: \"key down\" takes 1 argument(s)"},
             {"1 key down a b", "takes 1 argument(s)"},
             {"1 mouse move 1", "takes 2 argument(s)"},
             {"1 mouse down thumb 1 2", "unknown mouse button"},
             {"1 touch down 1 y", "\"y\" is not a number"},
             {"1 gamepad down jump", "unknown gamepad button \"jump\""},
             {"1 gamepad connect wheel", "\"standard\" or \"switch\""},
             {"1 gamepad stick middle 0 0", "\"left\" or \"right\""},
             {"1 joystick down a", "unknown device \"joystick\""},
             {"1 sync scene House", "a sync line is"},
             {"1 sync load", "a sync line is"},
             {"1 sync load House now", "a sync line is"},
             {"1 quit now", "a quit line is"},
         }) {
        std::string error;
        EXPECT_FALSE(InputScript::Parse(c.text, "s", error)) << c.text;
        // Looks for a part of the message, so a case may list just the fragment that matters to
        // it.
        EXPECT_NE(error.find(c.expected), std::string::npos) << c.text << " -> " << error;
    }
}

TEST(InputScriptTest, ASyncLineHoldsTheClockUntilItsSceneHasLoadedSinceTheSyncLineBefore) {
    Testing::HeadlessWorld world; // 1/64 s frames
    std::string error;
    auto script = InputScript::Parse(R"(0.5 sync load House
0.75 key down z
1.0 sync load House
1.25 key down x
)",
                                     "sync", error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 4u);
    EXPECT_EQ(script->Entries()[0].syncLoad, "House");
    InputScriptPlayer player;
    player.Play(*script);
    // Steps at most 256 frames, which is 4 s, and returns the time of the frame in which the key
    // goes down. It has to look after every single frame because a press counts as new for one
    // frame only. The -1 for a key that never comes is far from the expected times and fails the
    // comparison.
    auto pressedAt = [&](Key key) {
        for (int i = 0; i < 64 * 4; ++i) {
            world.StepFrames(1);
            if (InputSystem::KeyDownThisFrame(key))
                return Time::UnscaledTime();
        }
        return -1.0;
    };
    // Loaded before the first line's time: it lets the clock run on.
    world.LoadSceneJson(R"({"objects": []})", "House");
    // The clock was not held at 0.5, so the key comes at its written time.
    EXPECT_NEAR(pressedAt(Key::Z), 0.75, 1.0 / 64);
    // The second line needs a load of its own; another scene's does not count.
    world.StepSeconds(2.0);
    world.LoadSceneJson(R"({"objects": []})", "Other");
    world.StepSeconds(1.0);
    // More than three seconds have gone by, so X, written at 1.25, would be down by now if the
    // clock had run on past 1.0.
    EXPECT_FALSE(InputSystem::KeyHeld(Key::X)) << "the clock stands at the sync line";
    world.LoadSceneJson(R"({"objects": []})", "House");
    // Taken before any further frame. The script's clock goes on from 1.0, so X is due 1.25 - 1.0
    // = 0.25 s after this moment, with two frames of tolerance.
    const double loaded = Time::UnscaledTime();
    EXPECT_NEAR(pressedAt(Key::X) - loaded, 0.25, 2.0 / 64)
        << "the line after it comes its own time after the load";
    EXPECT_TRUE(player.Finished());
}

TEST(InputScriptTest, AQuitLineEndsTheProgramAtItsTime) {
    Testing::HeadlessWorld world;
    // The quit request is kept outside the world, so it is cleared here and again at the end;
    // otherwise a request from one test could show up in another.
    Application::ResetRunState();
    std::string error;
    auto script = InputScript::Parse("0.5 quit\n", "quit", error);
    ASSERT_TRUE(script) << error;
    InputScriptPlayer player;
    player.Play(*script);
    // Stops short of 0.5, and the next step of 0.1 s goes past it.
    world.StepSeconds(0.45);
    EXPECT_FALSE(Application::QuitRequested());
    world.StepSeconds(0.1);
    EXPECT_TRUE(Application::QuitRequested());
    EXPECT_TRUE(world.Logged(LogLevel::Info, "the input script ends the run at 0.5"));
    Application::ResetRunState();
}

TEST(InputScriptTest, LoadReadsAFileAndReportsAMissingOne) {
    // The process id keeps test programs that run at the same time from writing to each other's
    // file.
    auto file =
        std::filesystem::temp_directory_path() / ("tovrin-script-" + std::to_string(::getpid()) + ".txt");
    // The stream is a temporary that closes at the end of this statement, so the text is on disk
    // before Load opens it. The later time is written first to give the sorting something to do.
    std::ofstream(file) << "0.5 key down enter\n0.25 key down space\n";
    std::string error;
    auto script = InputScript::Load(file, error);
    ASSERT_TRUE(script) << error;
    ASSERT_EQ(script->Entries().size(), 2u);
    EXPECT_EQ(script->Entries()[0].event.key, Key::Space); // sorted by time
    std::filesystem::remove(file);
    EXPECT_FALSE(InputScript::Load(file, error));
    EXPECT_NE(error.find("cannot open the input script"), std::string::npos);
}
