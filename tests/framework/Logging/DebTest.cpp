/*
 * Checks how log lines are composed and delivered. The fixture tests log through the real
 * functions and catch the lines in a sink, which covers the level and the caller's file and
 * member. The format tests call the two building blocks directly: MemberName reduces a signature
 * to a bare name, and FormatLine joins tag, file, member and message.
 */
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "framework/Runtime/Logging/Deb.h"
#include "platform/engine/Log.h"

using Brasko::Logging::Deb;

namespace {

class CapturedLog : public ::testing::Test {
protected:
    void SetUp() override {
        Engine::Log::SetStderrEnabled(false);
        // The sink captures the fixture pointer, so it has to be detached in TearDown before the
        // fixture goes away.
        sink_ = Engine::Log::AddSink([this](Engine::LogLevel level, std::string_view line) {
            lines.emplace_back(level, std::string(line));
        });
    }
    void TearDown() override {
        sink_.Reset();
        Engine::Log::SetStderrEnabled(true);
    }
    std::vector<std::pair<Engine::LogLevel, std::string>> lines;

private:
    Engine::Subscription sink_;
};

// These method names appear in the expected log lines, so renaming one means changing the test as
// well.
struct Probe {
    void Emit() { Deb::Log("hello"); }
    void EmitFromLambda() {
        auto inner = [] { Deb::LogWarning("inside"); };
        inner();
    }
    // A template, so that its signature carries type arguments which must not end up in the logged
    // name.
    template <class T> void EmitTyped(T) { Deb::LogError("typed"); }
};

} // namespace

TEST_F(CapturedLog, LinesCarryTagFileMemberAndMessageAtTheirLevel) {
    Probe probe;
    probe.Emit();
    probe.EmitFromLambda();
    probe.EmitTyped(3);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].first, Engine::LogLevel::Info);
    EXPECT_EQ(lines[0].second, "[Brasko]DebTest(Emit): hello");
    EXPECT_EQ(lines[1].first, Engine::LogLevel::Warning);
#if defined(__cpp_lib_source_location)
    EXPECT_EQ(lines[1].second, "[Brasko]DebTest(EmitFromLambda): inside");
#else
    // The stand-in for std::source_location sees only the lambda's own name.
    EXPECT_EQ(lines[1].second, "[Brasko]DebTest(operator()): inside");
#endif
    EXPECT_EQ(lines[2].first, Engine::LogLevel::Error);
    EXPECT_EQ(lines[2].second, "[Brasko]DebTest(EmitTyped): typed");
}

TEST_F(CapturedLog, ExceptionsGoToTheLogUnformatted) {
    Deb::LogException(std::runtime_error("broken save"));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].first, Engine::LogLevel::Error);
    // The text arrives bare, without the tag, file or member that the other calls add.
    EXPECT_EQ(lines[0].second, "broken save");
}

TEST(DebFormat, PartsAreJoinedWithoutSpacesAndEmptyPartsLeftOut) {
    struct Case {
        const char* path;
        const char* member;
        const char* line;
    };
    // Both kinds of slash end a directory, and only the last extension is removed, so Foo.test.cpp
    // becomes Foo.test. Without a member the parentheses and the colon go as well, and the message
    // follows the file name directly.
    const Case cases[] = {
        {"", "", "[Brasko]msg"},
        {"/src/game/Scripts/Flow/TitleHandler.cpp", "Start", "[Brasko]TitleHandler(Start): msg"},
        {"C:\\work\\Assets\\Scripts\\TitleHandler.cs", "Awake", "[Brasko]TitleHandler(Awake): msg"},
        {"mixed/dirs\\Foo.test.cpp", "",
         "[Brasko]Foo.test"
         "msg"},
        {"", "Run", "[Brasko](Run): msg"},
        {"NoExtension", "Run", "[Brasko]NoExtension(Run): msg"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Deb::FormatLine("msg", c.path, c.member), c.line) << c.path << " " << c.member;
}

TEST(DebFormat, MemberNameIsTheBareNameOfTheSignature) {
    struct Case {
        const char* signature;
        const char* name;
    };
    // The name has to be found between return type, scopes, template arguments and parameters.
    // Spaces and commas inside std::vector<int, std::allocator<int> > must not be taken for its
    // borders. A lambda reports the function around it, and operator() keeps its own parentheses.
    const Case cases[] = {
        {"int main()", "main"},
        {"void Brasko::Module::SaveLoad::SaveLoadSingleton::Awake()", "Awake"},
        {"static void Brasko::Logging::Deb::Log(std::string_view)", "Log"},
        {"std::vector<int, std::allocator<int> > A::Get(int) const", "Get"},
        {"void Run<int>(int) [with T = int]", "Run"},
        {"void Pool<Item>::Take(Item*) [with Item = Foo]", "Take"},
        {"A::Handler()::<lambda()>", "Handler"},
        {"void A::operator()() const", "operator()"},
        {"A::~A()", "~A"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Deb::MemberName(c.signature), c.name) << c.signature;
}
