/*
 * Tests event calls from both of their sources: calls listed in scene JSON and functions added
 * with AddListener. Receiver's Hello, Say and Count write lines into the static journal Calls(),
 * which the fixture empties before each test, so one comparison shows which calls ran, in what
 * order and with which arguments. The fixture loads one wired scene and keeps its Clicker. The
 * plain tests at the end build their own world or none, to cover object arguments, values without
 * a JSON form and faulty content.
 */
#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Behaviour.h"
#include "platform/engine/Bind.h"
#include "platform/engine/Destroy.h"
#include "platform/engine/Event.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Instantiate.h"
#include "platform/engine/Reflector.h"
#include "platform/engine/Scene.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

std::vector<std::string>& Calls() {
    static std::vector<std::string> calls;
    return calls;
}

class Clicker : public Behaviour {
public:
    Event<> onClick;
    Event<int> onCount;
    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Field("onClick", onClick);
        r.Field("onCount", onCount);
    }
};
ENGINE_REGISTER(Clicker);

class Receiver : public Behaviour {
public:
    void Hello() { Calls().push_back(GetGameObject()->Name() + ".Hello"); }
    void Say(const std::string& text, int times) {
        Calls().push_back(GetGameObject()->Name() + ".Say " + text + " " + std::to_string(times));
    }
    void Count(int n) { Calls().push_back(GetGameObject()->Name() + ".Count " + std::to_string(n)); }
    // Throws before writing anything, so its call shows up only in the log.
    void Fail() { throw std::runtime_error("receiver failed"); }
    // Not given to the Reflector below; the Bind test calls it directly because it is const and
    // returns a value.
    int Twice(int n) const { return 2 * n; }

    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Method("Hello", &Receiver::Hello);
        r.Method("Say", &Receiver::Say);
        r.Method("Count", &Receiver::Count);
        r.Method("Fail", &Receiver::Fail);
    }
};
ENGINE_REGISTER(Receiver);

// Tests pick roots by position: Button 0, A 1, B 2, Panel 3, so a reorder here breaks them. Fail
// stands in the middle of onClick so that the two calls after it can prove that the failure did
// not end the list.
constexpr const char* Wired = R"({"objects": [
  {"name": "Button", "components": [{"$type": "Clicker",
    "onClick": [{"target": {"ref": "A"}, "method": "Hello"},
                {"target": {"ref": "B", "component": "Receiver"}, "method": "Say", "args": ["hi", 2]},
                {"target": {"ref": "A"}, "method": "Fail"},
                {"target": {"ref": "Panel"}, "method": "SetActive", "args": [false]},
                {"target": {"ref": "B"}, "method": "Hello"}],
    "onCount": [{"target": {"ref": "A"}, "method": "Count"}, {"target": {"ref": "B"}, "method": "Hello"},
                {"target": {"ref": "B"}, "method": "Count", "args": [9]}]}]},
  {"name": "A", "components": [{"$type": "Receiver"}]},
  {"name": "B", "components": [{"$type": "Receiver"}]},
  {"name": "Panel"}
]})";

class EventTest : public ::testing::Test {
protected:
    void SetUp() override {
        Calls().clear();
        scene = world.LoadSceneJson(Wired, "Wired");
        // A fatal failure in SetUp makes gtest skip the test body, which would otherwise use a
        // null clicker. The front() is evaluated only when the check fails.
        ASSERT_NE(scene, nullptr) << world.Errors().front();
        clicker = scene->GetRootGameObjects()[0]->GetComponent<Clicker>();
    }
    GameObject* Root(int i) { return scene->GetRootGameObjects()[static_cast<std::size_t>(i)]; }
    Testing::HeadlessWorld world;
    Scene* scene = nullptr;
    Clicker* clicker = nullptr;
};

TEST_F(EventTest, ContentListenersRunInFileOrderThenRuntimeOnesAndAFailureEndsOnlyItsCall) {
    auto runtime = clicker->onClick.AddListener([] { Calls().push_back("runtime"); });
    clicker->onClick.Invoke();
    // Five content calls leave three lines, since Fail throws first and SetActive writes nothing.
    // The listener added in code comes last.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Hello", "B.Say hi 2", "B.Hello", "runtime"}));
    EXPECT_TRUE(world.Logged(LogLevel::Error, "receiver failed"));
    EXPECT_FALSE(Root(3)->ActiveSelf()) << "game objects' own methods are callable";
}

TEST_F(EventTest, EventArgumentsReachListenersWithoutLiteralArguments) {
    clicker->onCount.Invoke(4);
    // Invoked with 4: A's Count lists no args and receives the 4, Hello takes no parameter and
    // drops it, and B's Count keeps its literal 9.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"A.Count 4", "B.Hello", "B.Count 9"}));
}

TEST_F(EventTest, ACallIntoADestroyedTargetIsSkipped) {
    DestroyImmediate(Root(1));
    clicker->onCount.Invoke(1);
    // Root(1) is A, whose Count stood first in the list; B's two calls still run, and the lost
    // target logs no error.
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.Hello", "B.Count 9"}));
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(EventTest, RuntimeListenersAddedOrRemovedDuringAnInvokeAreSafe) {
    std::vector<std::string> order;
    Subscription second;
    std::vector<Subscription> late;
    clicker->onCount.ClearPersistentCalls();
    // During the first Invoke this listener removes one that has not run yet and adds another.
    // Neither "second" nor "late" runs in that round. The next round runs the "late" added in the
    // first, but not the one added while it runs, hence a single "late".
    auto first = clicker->onCount.AddListener([&](int) {
        order.push_back("first");
        second.Reset();
        late.push_back(clicker->onCount.AddListener([&](int) { order.push_back("late"); }));
    });
    second = clicker->onCount.AddListener([&](int) { order.push_back("second"); });
    clicker->onCount.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first"}));
    order.clear();
    clicker->onCount.Invoke(0);
    EXPECT_EQ(order, (std::vector<std::string>{"first", "late"}));
}

TEST_F(EventTest, BindSkipsTheCallOnceTheComponentIsGone) {
    auto* receiver = Root(2)->GetComponent<Receiver>();
    auto hello = Bind(receiver, &Receiver::Hello);
    auto twice = Bind(static_cast<const Receiver*>(receiver), &Receiver::Twice);
    hello();
    EXPECT_EQ(twice(3), 6);
    DestroyImmediate(Root(2));
    hello();
    // With the component destroyed, the bound call returns 0 instead of 2 * 3 = 6, and the second
    // hello() adds no line.
    EXPECT_EQ(twice(3), 0);
    EXPECT_EQ(Calls(), (std::vector<std::string>{"B.Hello"}));
}

// Listens with a method that takes an object.
class Picker : public Behaviour {
public:
    Event<GameObject*> onPick;
    GameObject* picked = nullptr;
    void Pick(GameObject* go) { picked = go; }
    void Reflect(Reflector& r) override {
        Behaviour::Reflect(r);
        r.Field("onPick", onPick);
        r.Method("Pick", &Picker::Pick);
    }
};
ENGINE_REGISTER(Picker);

TEST(EventObjectArgumentTest, ObjectsPassThroughContentListenersAndLiteralReferencesResolveAtLoad) {
    Testing::HeadlessWorld world;
    Scene* scene = world.LoadSceneJson(R"({"objects": [
        {"name": "P", "components": [{"$type": "Picker", "onPick": [{"target": {"ref": "P"}, "method": "Pick"}]}]},
        {"name": "Q"},
        {"name": "Pair", "components": [{"$type": "Picker",
            "onPick": [{"target": {"ref": "Pair"}, "method": "Pick", "args": [{"ref": "Pair/Inner"}]}]}],
         "children": [{"name": "Inner"}]}]})",
                                       "Pick2");
    ASSERT_NE(scene, nullptr) << world.Errors().front();
    auto roots = scene->GetRootGameObjects();
    auto* picker = roots[0]->GetComponent<Picker>();
    picker->onPick.Invoke(roots[1]);
    EXPECT_EQ(picker->picked, roots[1]) << "the event's own object argument";

    auto* pair = roots[2]->GetComponent<Picker>();
    pair->onPick.Invoke(roots[1]);
    EXPECT_EQ(pair->picked, roots[2]->GetChild(0)) << "the literal object argument wins";
    GameObject* copy = Instantiate(roots[2]);
    auto* copied = copy->GetComponent<Picker>();
    // The null shows that the copy uses its literal argument and not the one passed in.
    copied->onPick.Invoke(nullptr);
    EXPECT_EQ(copied->picked, copy->GetChild(0))
        << "literal object arguments inside a copy point into the copy";
    // The resolved literal is written back as the path it was loaded from, not as an object's
    // contents.
    EXPECT_EQ(ToJson(*pair)["onPick"][0]["args"][0], (Json{{"ref", "Pair/Inner"}}));
    EXPECT_TRUE(world.Errors().empty()) << world.Errors().front();
}

// Events of values without a JSON form still work for runtime listeners.
struct Opaque {
    std::function<int()> source;
};

TEST(EventObjectArgumentTest, EventsOfValuesWithoutAJsonFormServeRuntimeListeners) {
    Event<const Opaque&> event;
    int got = 0;
    auto getting = event.AddListener([&](const Opaque& o) { got = o.source(); });
    // The temporary lives until the full expression ends, so the reference is valid while the
    // listener runs.
    event.Invoke(Opaque{[] { return 5; }});
    EXPECT_EQ(got, 5);
}

TEST(EventLoadingTest, BadCallbacksAreContentErrorsNamingTheField) {
    struct Case {
        const char* callback;
        const char* problem;
    };
    const Case cases[] = {
        {R"({"target": {"ref": "A"}, "method": "Nope"})", "has no method \"Nope\""},
        {R"({"target": {"ref": "A"}, "method": "Say", "args": ["hi"]})", "takes 2 argument(s), got 1"},
        {R"({"target": {"ref": "A"}, "method": "Say", "args": [1, 2]})", "expected text, got an integer"},
        {R"({"target": {"ref": "Nobody"}, "method": "Hello"})", "no object \"Nobody\""},
        {R"({"target": {"ref": "A"}, "method": "Hello", "extra": 1})", "unknown member \"extra\""},
        {R"({"method": "Hello"})", "needs \"target\" and \"method\""},
    };
    for (const Case& c : cases) {
        Testing::HeadlessWorld world;
        // The callback under test becomes the only entry of Button's onClick, so errors must name
        // index 0. A fresh world per case keeps each error count at one.
        std::string scene = std::string(R"({"objects": [{"name": "A", "components": [{"$type": "Receiver"}]},
            {"name": "Button", "components": [{"$type": "Clicker", "onClick": [)") +
                            c.callback + "]}]}]}";
        EXPECT_EQ(world.LoadSceneJson(scene, "Bad"), nullptr) << c.callback;
        ASSERT_EQ(world.Errors().size(), 1u) << c.callback;
        // The searched text stops before the closing quote, so a longer field path that goes on
        // after [0] matches too.
        EXPECT_NE(world.Errors()[0].find("Bad.json: object \"Button\": field \"Clicker.onClick[0]"),
                  std::string::npos)
            << world.Errors()[0];
        EXPECT_NE(world.Errors()[0].find(c.problem), std::string::npos) << world.Errors()[0];
    }
}

} // namespace
