// The code base's layers, checked on every include: platform < framework < game < app, each including only
// its own layer and those below; tests and benchmarks may include anything, and nothing includes tests.
// Inside the platform layer, modules (platform/<module>) must not include each other in a cycle.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <set>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One quoted include, kept with its place so that a problem can be reported as file and line.
struct Include {
    std::string from; // the including file, relative to the root
    std::string to;   // the included path as written
    int line;
};

// -1 for files outside the layered code (tests, benchmarks, system headers).
int LayerOf(const std::string& path) {
    // The index is the layer's rank, lowest first. The closing slash keeps a folder whose name
    // merely begins with a layer's name from matching.
    static const std::vector<std::string> layers = {"platform/", "framework/", "game/", "app/"};
    for (std::size_t i = 0; i < layers.size(); ++i)
        if (path.starts_with(layers[i]))
            return static_cast<int>(i);
    return -1;
}

// Gives the folder directly below platform/, or an empty string for other paths and for files
// lying in platform/ itself. Deeper folders count as part of their module.
std::string PlatformModule(const std::string& path) {
    if (!path.starts_with("platform/"))
        return {};
    // 9 is the length of "platform/". In "platform/engine/World.h" the next slash is at 15, so six
    // characters from 9 give "engine".
    auto end = path.find('/', 9);
    return end == std::string::npos ? std::string() : path.substr(9, end - 9);
}

std::vector<Include> QuotedIncludes(const fs::path& root) {
    // Allows blanks around the # and takes the text between the quotes. Includes in angle brackets
    // do not match, nor do lines where something else comes before the #, such as the sample
    // includes inside string literals further down.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<Include> out;
    for (const char* top : {"platform", "framework", "game", "app", "tests", "bench"}) {
        // The small trees of the tests below lack some of these folders, and iterating over a
        // missing one would throw.
        if (!fs::exists(root / top))
            continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp"))
                continue;
            std::ifstream in(entry.path());
            std::string text;
            int number = 0;
            std::smatch m;
            while (std::getline(in, text)) {
                ++number;
                // The path is made relative to the root, with forward slashes, because the layer
                // and module checks compare prefixes such as "platform/".
                if (std::regex_search(text, m, include))
                    out.push_back({fs::relative(entry.path(), root).generic_string(), m[1].str(), number});
            }
        }
    }
    return out;
}

// Every include that goes against the layers, and every cycle between platform modules, as one line each.
std::vector<std::string> Violations(const fs::path& root) {
    std::vector<std::string> problems;
    std::map<std::string, std::map<std::string, std::string>> edges; // module -> module -> an example
    for (const auto& inc : QuotedIncludes(root)) {
        const std::string where = inc.from + ":" + std::to_string(inc.line) + ": includes \"" + inc.to + "\"";
        // Benchmarks count as tests here, so they may include test headers as well.
        const bool fromTests = inc.from.starts_with("tests/") || inc.from.starts_with("bench/");
        if (inc.to.starts_with("tests/") && !fromTests)
            problems.push_back(where + ": nothing outside tests includes tests");
        const int from = LayerOf(inc.from);
        const int to = LayerOf(inc.to);
        // Files outside the layers have rank -1. As the including file they are exempt, and as the
        // target they can't exceed a rank of 0 or more. For platform including framework the ranks
        // are 0 and 1, which is reported.
        if (from >= 0 && to > from)
            problems.push_back(where + ": a lower layer includes a higher one");
        const std::string a = PlatformModule(inc.from), b = PlatformModule(inc.to);
        // Includes within one module are dropped, as they would make every module a cycle of its
        // own. emplace keeps the first include found for a pair, and directory order is
        // unspecified, so which one serves as the example can vary.
        if (!a.empty() && !b.empty() && a != b)
            edges[a].emplace(b, where);
    }
    // Depth-first search for cycles; each is reported once, by the module where it was first entered.
    std::map<std::string, int> state; // 0 new, 1 on the path, 2 done
    std::vector<std::string> path;
    std::function<void(const std::string&)> visit = [&](const std::string& m) {
        state[m] = 1;
        path.push_back(m);
        // Indexing edges adds an empty entry for a module that includes no other. Nested visits
        // can do this while outer loops are running, which is sound because inserting into a
        // std::map leaves its iterators and references valid.
        for (const auto& [next, example] : edges[m]) {
            // A neighbour still on the path closes a cycle, made up of the path from that
            // neighbour to its end. With the path data, engine and an edge back to data, this
            // gives data -> engine -> data, and the example is the include that closes it. A
            // neighbour in state 2 is skipped, so its cycles aren't reported again.
            if (state[next] == 1) {
                std::string cycle;
                for (auto it = std::find(path.begin(), path.end(), next); it != path.end(); ++it)
                    cycle += "platform/" + *it + " -> ";
                problems.push_back("module cycle: " + cycle + "platform/" + next + " (" + example + ")");
            } else if (state[next] == 0) {
                visit(next);
            }
        }
        // Leaving the path must go with state 2: if the module stayed in state 1, a later edge to
        // it would be taken for a cycle and the search above would not find it in path.
        path.pop_back();
        state[m] = 2;
    };
    // Loops over a copy, so entries that visit adds to edges don't take part. Starting from each
    // unvisited module covers groups that have no edges between them.
    for (const auto& [m, _] : std::map(edges))
        if (state[m] == 0)
            visit(m);
    return problems;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string text;
    for (const auto& l : lines)
        text += l + "\n";
    return text;
}

// Runs the check on the real source tree. A failure prints each problem on its own line, with the
// file and line to look at.
TEST(IncludeLayers, TheSourceTreeKeepsItsLayers) {
    const auto problems = Violations(TOVRIN_SOURCE_DIR);
    EXPECT_TRUE(problems.empty()) << Joined(problems);
}

// The check itself, on a small tree that breaks each rule once.
class IncludeLayersFixture : public testing::Test {
protected:
    void SetUp() override {
        // The object's address is part of the name, so two fixtures alive in one process get
        // different folders.
        root = fs::temp_directory_path() /
               ("layers-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
                std::to_string(reinterpret_cast<std::uintptr_t>(this)));
        fs::create_directories(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& file, const std::string& text) {
        // An output stream creates the file but not its folders. The temporary stream below closes
        // at the end of its statement, so the text is on disk before Violations reads it.
        fs::create_directories((root / file).parent_path());
        std::ofstream(root / file) << text;
    }
    fs::path root;
};

// The four problems are one module cycle, two upward includes and one include of a test header.
// The includes in the tests/ file must add nothing, and the exact count shows that.
TEST_F(IncludeLayersFixture, ReportsUpwardIncludesIncludedTestsAndModuleCycles) {
    Write("platform/engine/World.h", "#include \"platform/data/Assets.h\"\n#include <vector>\n");
    // The odd spacing checks that the pattern accepts blanks before and after the #. This include
    // also completes the cycle with engine.
    Write("platform/data/Assets.h", "  #  include \"platform/engine/World.h\"\n");
    Write("platform/audio/Mixer.h", "#include \"framework/Runtime/Audio.h\"\n");
    Write("game/Scripts/Hud.cpp",
          "#include \"framework/Runtime/Audio.h\"\n#include \"app/tovrin/Program.h\"\n");
    // This breaks only the rule on tests: the included path has rank -1, so the layer comparison
    // adds no second line.
    Write("app/tovrin/main.cpp", "#include \"tests/support/HeadlessWorld.h\"\n");
    Write("tests/game/HudTest.cpp", "#include \"app/tovrin/Program.h\"\n#include \"tests/support/X.h\"\n");
    const auto problems = Violations(root);
    const std::string text = Joined(problems);
    EXPECT_EQ(problems.size(), 4u) << text;
    EXPECT_NE(text.find("platform/audio/Mixer.h:1: includes \"framework/Runtime/Audio.h\": a lower layer"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("game/Scripts/Hud.cpp:2: includes \"app/tovrin/Program.h\": a lower layer"),
              std::string::npos)
        << text;
    EXPECT_NE(
        text.find("app/tovrin/main.cpp:1: includes \"tests/support/HeadlessWorld.h\": nothing outside tests"),
        std::string::npos)
        << text;
    // The map visits modules in alphabetical order, so the search enters at data and the cycle is
    // reported from there, whatever order the files were read in.
    EXPECT_NE(text.find("module cycle: platform/data -> platform/engine -> platform/data"), std::string::npos)
        << text;
}

// Covers what must pass: an include within one module, a dependency between modules in one
// direction only, includes of lower layers, and a test including game code. "support/X.h" starts
// with no known layer and is ignored.
TEST_F(IncludeLayersFixture, ATreeThatKeepsItsLayersPasses) {
    Write("platform/engine/World.h", "#include \"platform/engine/Scene.h\"\n");
    Write("platform/data/Assets.h", "#include \"platform/engine/World.h\"\n");
    Write("game/Scripts/Hud.cpp",
          "#include \"platform/data/Assets.h\"\n#include \"framework/Runtime/A.h\"\n");
    Write("tests/game/HudTest.cpp", "#include \"game/Scripts/Hud.h\"\n#include \"support/X.h\"\n");
    EXPECT_TRUE(Violations(root).empty()) << Joined(Violations(root));
}

} // namespace
