/*
 * Tests how modules start, fail and stop. Modules sorts what it is given by order and then by
 * name; Start() runs the start functions and returns a ModuleSession, which holds the stops they
 * handed back and runs them in reverse when stopped or destroyed. The probe modules write to a
 * journal local to each test, so that journal must outlive the session. The last tests cover the
 * world and first-scene hooks a module sets on its context, and the command line flags it
 * declares.
 */
#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include "platform/engine/CommandLine.h"
#include "platform/engine/Log.h"
#include "platform/engine/Modules.h"
#include "platform/engine/World.h"

using namespace Engine;

namespace {

// A module that records its start and stop in a shared journal.
Module Probe(std::vector<std::string>& journal, std::string name, int order) {
    return Module{name, order, [&journal, name](ModuleContext&) {
                      // The journal is captured by reference and the name by value, since the
                      // parameter is gone when the module runs.
                      journal.push_back("start " + name);
                      return ModuleStart::Started([&journal, name] { journal.push_back("stop " + name); });
                  }};
}

TEST(ModulesTest, StartInOrderThenByNameAndStopInReverseWhenTheSessionGoes) {
    std::vector<std::string> journal;
    Modules modules;
    // Added out of order; "b" and "a" share an order, and "silent" has nothing to stop.
    modules.Add(Probe(journal, "late", 900));
    modules.Add(Probe(journal, "b", 300));
    modules.Add(Module{"silent", 400, [&journal](ModuleContext&) {
                           journal.push_back("start silent");
                           return ModuleStart::Started();
                       }});
    modules.Add(Probe(journal, "a", 300));
    modules.Add(Probe(journal, "first", 100));
    EXPECT_EQ(modules.Names(), (std::vector<std::string>{"first", "a", "b", "silent", "late"}));
    {
        // Moving the session around does not stop anything twice.
        ModuleSession session = modules.Start();
        ASSERT_TRUE(session.Started());
        ModuleSession moved = std::move(session);
        // Five starts and no stop: the moved-from session holds nothing to stop. The four stops
        // come when moved leaves the block.
        EXPECT_EQ(journal.size(), 5u);
    }
    EXPECT_EQ(journal,
              (std::vector<std::string>{"start first", "start a", "start b", "start silent", "start late",
                                        "stop late", "stop b", "stop a", "stop first"}));
}

TEST(ModulesTest, StopRunsOnceAndAStopThatThrowsDoesNotKeepTheOthersFromStopping) {
    std::vector<std::string> journal;
    Modules modules;
    modules.Add(Probe(journal, "a", 1));
    // Stops come in reverse, so this one throws before "a" has stopped.
    modules.Add(Module{"throws", 2, [](ModuleContext&) {
                           return ModuleStart::Started([] { throw std::runtime_error("device gone"); });
                       }});
    std::vector<std::string> errors;
    auto sink = Log::AddSink([&errors](LogLevel level, std::string_view line) {
        if (level == LogLevel::Error)
            errors.emplace_back(line);
    });
    ModuleSession session = modules.Start();
    session.Stop();
    session.Stop();
    // Ends the capture; the second Stop above added neither a journal line nor an error.
    sink.Reset();
    EXPECT_EQ(journal, (std::vector<std::string>{"start a", "stop a"}));
    EXPECT_EQ(errors, (std::vector<std::string>{"module \"throws\" failed to stop: device gone"}));
}

TEST(ModulesTest, AFailedStartStopsTheStartedModulesAndReturnsTheError) {
    struct Case {
        const char* what;
        std::function<ModuleStart()> fail;
        ModuleFailure::Kind kind;
        std::string message;
        int status;
    };
    // An empty message means the module has already logged its own. The throwing lambda needs its
    // return type, which would otherwise be deduced as void and not fit the fail member. Bad
    // options exit with 2, other failures with 1.
    const std::vector<Case> cases = {
        {"bad options", [] { return ModuleStart::BadOptions("--width needs a number"); },
         ModuleFailure::Kind::BadOptions, "--width needs a number", 2},
        {"bad options, already logged", [] { return ModuleStart::BadOptions(); },
         ModuleFailure::Kind::BadOptions, "", 2},
        {"failure", [] { return ModuleStart::Failed("no sound device"); }, ModuleFailure::Kind::StartFailed,
         "no sound device", 1},
        {"exception", []() -> ModuleStart { throw std::runtime_error("cannot open"); },
         ModuleFailure::Kind::StartFailed, "cannot open", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::vector<std::string> journal;
        Modules modules;
        modules.Add(Probe(journal, "a", 1));
        modules.Add(Probe(journal, "b", 2));
        modules.Add(Module{"broken", 3, [&](ModuleContext&) { return c.fail(); }});
        // Ordered after the broken one, so it must neither start nor stop.
        modules.Add(Probe(journal, "never", 4));

        ModuleSession session = modules.Start();
        ASSERT_FALSE(session.Started());
        // The started ones have stopped before the session comes back, not when it goes.
        EXPECT_EQ(journal, (std::vector<std::string>{"start a", "start b", "stop b", "stop a"}));
        EXPECT_EQ(session.Failure().module, "broken");
        EXPECT_EQ(session.Failure().kind, c.kind);
        EXPECT_EQ(session.Failure().message, c.message);
        EXPECT_EQ(session.Failure().ExitStatus(), c.status);
    }
}

TEST(ModulesTest, FirstSceneHooksRunInModuleOrderUntilOneEndsTheRunAndNeverAfterTheStop) {
    std::vector<std::string> journal;
    World world;
    // Builds a start function that registers a hook. A hook that returns nullopt lets the next one
    // run; a number ends the run with that status.
    auto hooked = [&journal, &world](std::string name, std::optional<int> status) {
        return [&journal, &world, name, status](ModuleContext& context) {
            context.AfterFirstScene([&journal, &world, name, status](World& given) {
                EXPECT_EQ(&given, &world);
                journal.push_back(name);
                return status;
            });
            return ModuleStart::Started();
        };
    };
    Modules modules;
    modules.Add(Module{"world", Modules::WorldOrder, [&world](ModuleContext& context) {
                           context.SetWorld(&world);
                           // The stop still uses the context, so the context has to last until the
                           // session stops.
                           return ModuleStart::Started([&context] { context.SetWorld(nullptr); });
                       }});
    modules.Add(Module{"ends", 20, hooked("ends", 0)});
    modules.Add(Module{"looks", 10, hooked("looks", std::nullopt)});
    modules.Add(Module{"too late", 30, hooked("too late", 1)});

    ModuleSession session = modules.Start();
    EXPECT_EQ(&session.GetWorld(), &world);
    // The hooks run by order 10, 20, 30, not as added: "looks" returns nullopt, "ends" returns 0
    // and so "too late" is not asked. Zero is a status, unlike nullopt.
    EXPECT_EQ(session.AfterFirstScene(), std::optional<int>(0));
    EXPECT_EQ(journal, (std::vector<std::string>{"looks", "ends"}));
    session.Stop();
    EXPECT_EQ(session.AfterFirstScene(), std::nullopt);
    EXPECT_EQ(journal.size(), 2u);
}

TEST(ModulesTest, WithoutAWorldModuleTheSessionSaysSoInsteadOfHandingOutNothing) {
    Modules modules;
    ModuleSession session = modules.Start();
    EXPECT_TRUE(session.Started());
    // Starting with no modules succeeds; only asking for the world throws.
    EXPECT_THROW(session.GetWorld(), std::logic_error);
}

TEST(ModulesTest, DeclaredFlagsReachTheCommandLineBeforeItIsParsed) {
    Modules modules;
    // The empty start function is not run here; the fourth member is what DeclareOptions calls.
    modules.Add(Module{"flags", 0, {}, [] { CommandLine::DeclareFlag("modules-test-flag"); }});
    // The command line is shared state, so it is emptied before each parse and at the end.
    CommandLine::Clear();
    // Undeclared, an option takes the next word as its value; declared as a flag, it takes none.
    ASSERT_TRUE(CommandLine::Parse({"--modules-test-flag", "word"}));
    EXPECT_EQ(CommandLine::Get("modules-test-flag"), "word");

    modules.DeclareOptions();
    CommandLine::Clear();
    std::string error;
    // Now a flag, the option leaves "word" over as a stray argument, and the parse fails.
    EXPECT_FALSE(CommandLine::Parse({"--modules-test-flag", "word"}, &error));
    EXPECT_EQ(error, "unexpected argument \"word\"");
    CommandLine::Clear();
}

} // namespace
