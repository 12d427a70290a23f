// The figures in content/Figures: each loads, and has the animations, events and skins that the views and
// docs/figures.md name, with overlays that layer cleanly over track 0.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "platform/data/Assets.h"
#include "platform/skeletal/Skeleton.h"
#include "platform/skeletal/SkeletonData.h"
#include "support/HeadlessWorld.h"

using namespace Skeletal;

namespace {

using Names = std::vector<std::string>;

// What a figure must contain at least: names beyond these are not reported, and an empty list
// means nothing of that kind is asked for.
struct FigureNames {
    std::string path;
    Names animations;
    Names events;
    Names skins;
};

// Strings the lists together in the order given and keeps duplicates, so literal names and the
// results of Prefixed or PlayerMoves can be mixed in one call.
Names Join(std::vector<Names> parts) {
    Names all;
    for (auto& part : parts)
        all.insert(all.end(), part.begin(), part.end());
    return all;
}

// Has to stay above BlockAnimations: that constant calls Prefixed while it is initialised, and
// globals in one file are initialised in the order they are defined.
const Names Directions = {"left", "right", "up", "down"};

// Prefixed("dir_") gives dir_left, dir_right, dir_up and dir_down.
Names Prefixed(const std::string& prefix) {
    Names names;
    for (const auto& d : Directions)
        names.push_back(prefix + d);
    return names;
}

// Three axes with four results each make 12 names. The first result is empty, which gives the
// plain move, as in "move_x" beside "move_x_pushed".
Names PlayerMoves() {
    Names names;
    for (const char* axis : {"x", "up", "down"})
        for (const char* result : {"", "_interacted", "_failed", "_pushed"})
            names.push_back(std::string("move_") + axis + result);
    return names;
}

// Each name is also the last part of an asset path, so it must match the content to the letter.
const Names HouseCats = {"Nabi", "Daisy", "Alex", "Sandy", "Sunny", "Ash", "Ember"};
const Names HouseCatAnimations = {"idle",    "walk",    "sit",      "sleep", "eat",       "play",
                                  "grabbed", "dropped", "feedback", "happy", "tail_idle", "tail_special"};
const Names BlockAnimations = Join({{"idle", "activated", "exploded", "fade", "electric"}, Prefixed("dir_")});

std::vector<FigureNames> Figures() {
    std::vector<FigureNames> figures = {
        {"Figures/Player",
         Join({{"spawn", "idle", "return", "success_pose", "success_return"}, PlayerMoves()}),
         {"kick_smoke"},
         {"plain", "combat", "lifeguard"}},
        {"Figures/Explosive", BlockAnimations, {"broken"}, {}},
        {"Figures/Breakable", BlockAnimations, {"broken"}, {}},
        {"Figures/Charge", Join({{"idle"}, Prefixed("dir_")}), {}, {}},
        {"Figures/Goal", {"idle", "disappear"}, {}, {}},
        {"Figures/Lock", {"idle", "open"}, {}, {}},
        {"Figures/Chick", {"idle", "move", "failure_return", "success_return"}, {}, {}},
        {"Figures/Hamster", {"idle", "move", "failure_return", "success_return"}, {}, {}},
        {"Figures/HintFigure",
         Join({{"idle", "return", "hint_start", "hint_idle", "hint_end", "hint_cancelled", "post_hint_end",
                "sign_none", "boing"},
               Prefixed("sign_")}),
         {},
         {}},
    };
    // The cats share one list of animations, so a new one needs only its name in HouseCats.
    for (const auto& cat : HouseCats)
        figures.push_back({"Figures/HouseCats/" + cat, HouseCatAnimations, {}, {}});
    return figures;
}

class FiguresContent : public ::testing::Test {
protected:
    // Points the world at the content folder of the source tree, so the tests read the real
    // figures. It is called while the fixture is being built and therefore uses no members.
    static Engine::Testing::HeadlessWorld::Options ContentOptions() {
        Engine::Testing::HeadlessWorld::Options options;
        options.contentRoot = std::filesystem::path(TOVRIN_SOURCE_DIR) / "content";
        return options;
    }
    Engine::Testing::HeadlessWorld world{ContentOptions()};
};

// The reference is to the loaded asset, not to a copy. Failure to load is expected to show as an
// exception, which the first test below turns into a failed assertion.
const SkeletonData& LoadFigure(const std::string& path) {
    return *Engine::Assets::Load<SkeletonData>(path);
}

// Every property an animation keys, as "bone:rotate", "slot:alpha" and so on.
std::set<std::string> Keyed(const Animation& animation) {
    // A set, because only whether a property is keyed matters, not how often or when. Events and
    // draw order are not collected.
    std::set<std::string> keyed;
    for (const auto& line : animation.bones) {
        if (!line.rotate.empty())
            keyed.insert(line.bone + ":rotate");
        if (!line.translate.empty())
            keyed.insert(line.bone + ":translate");
        if (!line.scale.empty())
            keyed.insert(line.bone + ":scale");
    }
    for (const auto& line : animation.slots) {
        // Colour and alpha share one name because alpha is part of the colour: an overlay that
        // keys a slot's alpha then counts as a clash with an animation that keys its colour.
        if (!line.color.empty() || !line.alpha.empty())
            keyed.insert(line.slot + ":color");
        if (!line.attachment.empty())
            keyed.insert(line.slot + ":attachment");
    }
    return keyed;
}

TEST_F(FiguresContent, EveryFigureLoadsWithTheNamesItPromises) {
    for (const auto& figure : Figures()) {
        SCOPED_TRACE(figure.path);
        // Declared outside the assertion so that the loaded figure is still in reach after it.
        const SkeletonData* data = nullptr;
        ASSERT_NO_THROW(data = &LoadFigure(figure.path));
        for (const auto& name : figure.animations) {
            const Animation* animation = data->FindAnimation(name);
            // Stops the test at the first missing animation, since the next line reads it. Missing
            // events and skins are only noted, so one run can list several.
            ASSERT_TRUE(animation) << "animation " << name;
            EXPECT_GT(animation->Duration(), 0.0f) << name;
        }
        for (const auto& name : figure.events)
            EXPECT_TRUE(data->FindEvent(name)) << "event " << name;
        for (const auto& name : figure.skins)
            EXPECT_TRUE(data->FindSkin(name)) << "skin " << name;
    }
    // Catches trouble that was logged during loading instead of thrown.
    EXPECT_TRUE(world.Errors().empty());
}

TEST_F(FiguresContent, EventsFireWhereTheViewsListenForThem) {
    struct Case {
        std::string figure;
        Names animations;
        std::string event;
    };
    // Moves that interact or push, on three axes: six animations that must each raise the smoke.
    Names kicks;
    for (const auto& move : PlayerMoves())
        if (move.ends_with("_interacted") || move.ends_with("_pushed"))
            kicks.push_back(move);
    const std::vector<Case> cases = {{"Figures/Player", kicks, "kick_smoke"},
                                     {"Figures/Explosive", {"exploded"}, "broken"},
                                     {"Figures/Breakable", {"exploded"}, "broken"}};
    for (const auto& c : cases) {
        const auto& data = LoadFigure(c.figure);
        for (const auto& name : c.animations) {
            SCOPED_TRACE(c.figure + " " + name);
            const auto& events = data.FindAnimation(name)->events;
            // Exactly one event, checked before it is read by index; a second one would make the
            // view react twice.
            ASSERT_EQ(events.size(), 1u);
            EXPECT_EQ(events[0].name, c.event);
            // Strictly before the end, so the event lies inside the animation and not on its last
            // moment.
            EXPECT_LT(events[0].time, data.FindAnimation(name)->Duration());
        }
    }
}

// An overlay on a higher track must key nothing that track 0 keys, or one would hide the other.
TEST_F(FiguresContent, OverlaysKeyNothingThatTrackZeroKeys) {
    struct Case {
        std::string figure;
        Names overlays;
    };
    // Lists the overlays; whatever else a figure contains is taken to play on track 0. A new
    // overlay has to be added here, or it will be compared as a main animation.
    std::vector<Case> cases = {
        {"Figures/Explosive", Join({{"electric", "fade"}, Prefixed("dir_")})},
        {"Figures/Breakable", Join({{"electric", "fade"}, Prefixed("dir_")})},
        {"Figures/Charge", Prefixed("dir_")},
        {"Figures/HintFigure", Join({{"boing", "sign_none"}, Prefixed("sign_")})},
    };
    for (const auto& cat : HouseCats)
        cases.push_back({"Figures/HouseCats/" + cat, {"tail_idle", "tail_special"}});
    for (const auto& c : cases) {
        SCOPED_TRACE(c.figure);
        const auto& data = LoadFigure(c.figure);
        std::set<std::string> overlays(c.overlays.begin(), c.overlays.end());
        // Compares each main animation with each overlay of the figure. Two overlays are not
        // compared with each other, so dir_left and dir_right may key the same bone.
        for (const auto& main : data.animations) {
            if (overlays.contains(main.Name()))
                continue;
            // If idle keyed "tail:rotate" and tail_idle did too, the name would be in both sets
            // and the message would show the pair and the property.
            auto mainKeys = Keyed(main);
            for (const auto& overlay : c.overlays)
                for (const auto& key : Keyed(*data.FindAnimation(overlay)))
                    EXPECT_FALSE(mainKeys.contains(key))
                        << overlay << " and " << main.Name() << " both key " << key;
        }
    }
}

TEST_F(FiguresContent, PlayerSkinsDressTheCatAndThePlainSkinAddsNothing) {
    const auto& data = LoadFigure("Figures/Player");
    Skeleton skeleton(data);
    const int hat = data.FindSlot("hat");
    const int gear = data.FindSlot("gear");
    ASSERT_GE(hat, 0);
    ASSERT_GE(gear, 0);
    // Puts on the skin and then looks up both pictures, in that order, because GetAttachment
    // answers for the skin being worn. It returns a value, so it uses EXPECT: the ASSERT macros
    // need a function returning void.
    auto pictures = [&](std::string_view skin) {
        EXPECT_TRUE(skeleton.SetSkin(skin)) << skin;
        return std::pair(skeleton.GetAttachment(hat, "hat")->sprite,
                         skeleton.GetAttachment(gear, "gear")->sprite);
    };
    const auto plain = pictures("plain");
    // The plain skin must end up with the very sprites of the default skin, which then serve as
    // the baseline for the other two.
    EXPECT_EQ(plain, std::pair(data.DefaultSkin()->Find(hat, "hat")->sprite,
                               data.DefaultSkin()->Find(gear, "gear")->sprite));
    const auto combat = pictures("combat");
    const auto lifeguard = pictures("lifeguard");
    EXPECT_NE(combat.first, plain.first);
    EXPECT_NE(combat.second, plain.second);
    EXPECT_NE(lifeguard.first, plain.first);
    EXPECT_NE(lifeguard.first, combat.first);
    // Gear is compared between the two costumes only, so lifeguard may share its gear picture with
    // the default skin.
    EXPECT_NE(lifeguard.second, combat.second);
}

} // namespace
