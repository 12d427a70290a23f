/*
 * Tests who owns a listener and for how long, across signals, events, shared variables and frame
 * hooks. Adding a listener returns a Subscription, and the listener leaves its source when that
 * handle ends, unless the handle was released. The tests end handles in different ways and orders,
 * also in the middle of a raise and after the source is gone, then raise again and compare what
 * ran. Listeners can also be bound to an owner object, whose destruction silences them whatever
 * the handle does.
 */
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/Destroy.h"
#include "platform/engine/Event.h"
#include "platform/engine/FrameHooks.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Signal.h"
#include "platform/engine/Subscription.h"
#include "platform/shared/Event.h"
#include "platform/shared/Variable.h"
#include "support/HeadlessWorld.h"

using namespace Engine;

namespace {

using Strings = std::vector<std::string>;

TEST(SubscriptionTest, EndingTheHandleRemovesTheListenerExactlyOnce) {
    struct Case {
        const char* name;
        // The handle is passed inside its optional so that a case can destroy it outright as well
        // as reset it or assign over it.
        std::function<void(std::optional<Subscription>&, Signal<>&)> end;
    };
    // The move-assignment case installs a listener that does nothing, so the ended counter can
    // rise only if the old listener was left behind.
    const Case cases[] = {
        {"destruction", [](auto& held, auto&) { held.reset(); }},
        {"Reset", [](auto& held, auto&) { held->Reset(); }},
        {"move-assignment", [](auto& held, auto& signal) { *held = signal.Add([] {}); }},
        {"move-assignment of an empty handle", [](auto& held, auto&) { *held = Subscription(); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Signal<> signal;
        int kept = 0, ended = 0;
        auto keeper = signal.Add([&] { ++kept; });
        std::optional<Subscription> held = signal.Add([&] { ++ended; });
        // Moving the handle moves the listener's ownership; the moved-from handle removes nothing.
        Subscription moved = std::move(*held);
        // The optional still holds a handle after the move, but an inactive one.
        EXPECT_FALSE(held->Active());
        *held = std::move(moved);
        ASSERT_TRUE(held->Active());

        c.end(held, signal);
        signal.Raise();
        EXPECT_EQ(ended, 0);
        EXPECT_EQ(kept, 1) << "only the ended listener goes";
        if (held)
            held->Reset(); // a second end does nothing
        // The second raise shows that ending the handle again did not take the other listener with
        // it.
        signal.Raise();
        EXPECT_EQ(kept, 2);
    }
}

TEST(SubscriptionTest, EndingASubscriptionAfterItsSourceIsGoneIsSafe) {
    // Run under the address sanitizer, these would be use-after-free if the handle reached the source.
    Subscription ofSignal, ofEvent, ofCleared;
    {
        Signal<int> signal;
        ofSignal = signal.Add([](int) {});
        ofCleared = signal.Add([](int) {});
        // Drops both listeners while their handles are still held. One handle is then reset with
        // the signal alive, the others only after the sources have been destroyed.
        signal.Clear();
        ofCleared.Reset();
        auto event = std::make_unique<Event<int>>();
        ofEvent = event->AddListener([](int) {});
    }
    ofSignal.Reset();
    ofEvent.Reset();
    EXPECT_FALSE(ofSignal.Active());

    // A listener that destroys its own signal: the raise finishes on its snapshot, and the handles still end.
    auto doomed = std::make_unique<Signal<>>();
    int later = 0;
    // The lambda holds the owning pointer by reference, so the signal is destroyed while its own
    // Raise is still running.
    auto first = doomed->Add([&] { doomed.reset(); });
    auto second = doomed->Add([&] { ++later; });
    doomed->Raise();
    EXPECT_EQ(doomed, nullptr);
    EXPECT_EQ(later, 1) << "as before: listeners of the raise that already began still run";
    first.Reset();
    second.Reset();
}

TEST(SubscriptionTest, AMovedSignalKeepsItsListenersAndACopyStartsEmpty) {
    Strings heard;
    Signal<const std::string&> original;
    auto sub = original.Add([&](const std::string& s) { heard.push_back(s); });

    // A listener belongs to a single handle, so a copied signal takes none along.
    Signal<const std::string&> copy = original;
    EXPECT_EQ(copy.Count(), 0u);
    Signal<const std::string&> target;
    // The prefix in the recorded text shows which listener ran.
    auto own = target.Add([&](const std::string& s) { heard.push_back("own " + s); });
    target = original;
    EXPECT_EQ(target.Count(), 1u) << "assigning a copy keeps the target's own listeners";

    Signal<const std::string&> moved = std::move(original);
    moved.Raise("moved");
    EXPECT_EQ(heard, Strings{"moved"});
    // This handle was made on the original signal, so it has to find its listener in the signal
    // that now holds it.
    sub.Reset();
    EXPECT_EQ(moved.Count(), 0u) << "the subscription follows its listener into the moved signal";

    auto again = moved.Add([&](const std::string& s) { heard.push_back("again " + s); });
    target = std::move(moved);
    EXPECT_EQ(target.Count(), 1u) << "move-assignment drops the target's listeners for the moved ones";
    own.Reset(); // ends a listener that is gone: nothing happens
    // Had the target's first listener survived the move, own x would appear in the list as well.
    target.Raise("x");
    EXPECT_EQ(heard, (Strings{"moved", "again x"}));
}

TEST(SubscriptionTest, AListenerBoundToADestroyedOwnerNeverRuns) {
    // Every add-listener call that components use takes an owner.
    struct Case {
        const char* name;
        std::function<Subscription(const Object&, std::function<void()>)> add;
        std::function<void()> raise;
        std::function<std::size_t()> count;
    };
    // Declared before the sources, so it is destroyed after them; the owner objects below are
    // created in it.
    Testing::HeadlessWorld world;
    Signal<int> signal;
    Event<> event;
    Shared::IntVariable variable;
    Shared::VoidEvent shared;
    // Each row hides one source behind the same three calls. The wrappers drop the arguments a
    // source passes and hold the callback by value, since the add call's own copy is gone when the
    // raise comes. The variable is set to its value plus one so that every raise is a real change.
    const Case cases[] = {
        {"Signal", [&](auto& o, auto fn) { return signal.Add(o, [fn](int) { fn(); }); },
         [&] { signal.Raise(1); }, [&] { return signal.Count(); }},
        {"Event", [&](auto& o, auto fn) { return event.AddListener(o, fn); }, [&] { event.Invoke(); },
         [&] { return static_cast<std::size_t>(event.RuntimeListenerCount()); }},
        {"shared variable",
         [&](auto& o, auto fn) { return variable.AddListener(o, [fn](const int&, const int&) { fn(); }); },
         [&] { variable.SetValue(variable.Value() + 1); }, [&] { return variable.Changed().Count(); }},
        {"shared event", [&](auto& o, auto fn) { return shared.AddListener(o, fn); }, [&] { shared.Raise(); },
         [&] { return static_cast<std::size_t>(shared.ListenerCount()); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        GameObject* early = GameObject::Create("Early");
        GameObject* late = GameObject::Create("Late");
        Strings ran;
        // The first listener destroys the second one's owner in the middle of the raise.
        auto a = c.add(*early, [&] {
            ran.push_back("early");
            DestroyImmediate(late);
        });
        auto b = c.add(*late, [&] { ran.push_back("late"); });
        c.raise();
        EXPECT_EQ(ran, Strings{"early"});
        // Now both owners are gone while both handles, a and b, are still held.
        DestroyImmediate(early);
        // Destroying an owner does not touch the source at once: both entries are still counted
        // until the next raise drops them.
        EXPECT_EQ(c.count(), 2u);
        c.raise();
        EXPECT_EQ(ran, Strings{"early"});
        EXPECT_EQ(c.count(), 0u)
            << "listeners of destroyed owners are dropped at the next raise, handles or not";
    }
}

TEST(SubscriptionTest, ARaiseRunsInOrderAndSeesRemovalsAndAdditionsMadeDuringIt) {
    Testing::HeadlessWorld world; // captures the logged exception
    Signal<> signal;
    Strings order;
    // Declared ahead of the listeners because the lambdas capture them by reference and use them
    // before, or while, they are assigned.
    Subscription second, self, added;
    auto first = signal.Add([&] {
        order.push_back("first");
        second.Reset();
        // Adds just once. Without the check, the second raise would assign a new subscription over
        // this one and so end the listener under test.
        if (!added)
            added = signal.Add([&] { order.push_back("added"); });
    });
    second = signal.Add([&] { order.push_back("second"); });
    auto throwing = signal.Add([] { throw std::runtime_error("listener broke"); });
    self = signal.Add([&] {
        order.push_back("self");
        self.Reset();
    });
    // The first listener ends the second before its turn, the one added during the raise has to
    // wait for the next, and the exception is logged without stopping self.
    signal.Raise();
    EXPECT_EQ(order, (Strings{"first", "self"}));
    EXPECT_TRUE(world.Logged(LogLevel::Error, "listener broke"));
    order.clear();
    signal.Raise();
    EXPECT_EQ(order, (Strings{"first", "added"}));
    // The three left are first, throwing and added; second and self were ended during the first
    // raise.
    EXPECT_EQ(signal.Count(), 3u);

    // Clearing during a raise stops the rest of it.
    auto clearing = signal.Add([&] { signal.Clear(); });
    auto after = signal.Add([&] { order.push_back("after"); });
    order.clear();
    signal.Raise();
    EXPECT_EQ(order, (Strings{"first", "added"}));
    EXPECT_EQ(signal.Count(), 0u);
}

TEST(SubscriptionTest, AFrameHookEndsWithItsSubscriptionEvenDuringItsOwnPhase) {
    Testing::HeadlessWorld world;
    Strings ran;
    Subscription second;
    // Both hooks are in the same phase and run in the order they were added, so ending the second
    // from inside the first must take effect within that very frame.
    auto first = FrameHooks::Add(FramePhase::LateUpdate, [&] {
        ran.push_back("first");
        second.Reset();
    });
    second = FrameHooks::Add(FramePhase::LateUpdate, [&] { ran.push_back("second"); });
    // Stepping frames does not run a reset hook, so its text must not show up in the lists below.
    auto reset = FrameHooks::AddResetHook([&] { ran.push_back("reset"); });
    world.StepFrames(1);
    EXPECT_EQ(ran, Strings{"first"});
    first.Reset();
    // With both frame hooks ended this frame adds nothing, and the list stays as it was.
    world.StepFrames(1);
    EXPECT_EQ(ran, Strings{"first"});
    reset.Reset();
}

TEST(SubscriptionTest, ReleaseKeepsTheListenerForTheSourcesLifetime) {
    Signal<> signal;
    int calls = 0;
    {
        auto sub = signal.Add([&] { ++calls; });
        // Gives up the handle's claim: it turns inactive and the end of its scope leaves the
        // listener in place. From then on only the signal can drop it, as Clear does below.
        sub.Release();
        EXPECT_FALSE(sub.Active());
    }
    signal.Raise();
    EXPECT_EQ(calls, 1) << "the released handle's end removed nothing";
    signal.Clear();
    signal.Raise();
    EXPECT_EQ(calls, 1) << "the source still drops it";
}

} // namespace
