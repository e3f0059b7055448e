/*
 * Reads the project's sources as text and reports quoted includes that reach up to a higher floor.
 * FloorOf turns a path into a floor number, and CheckLayers compares the number of a file with
 * that of what it includes. One test runs this on the real source tree and expects no findings;
 * the other plants a small tree with known mistakes, which shows that the check does find them.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// The floors, lowest first: engine/, then game/core, game/state, the subsystems (park, guests, ui, ...: one floor,
// they reach each other through seams and the event bus), game/startup (the composition root), and app/. A file
// includes only its own floor and those below; -1 is a file outside the floors (system and library headers).
int FloorOf(const std::string& path) {
    // Searching backwards from position 0 can match only at the start, which makes this a prefix
    // test.
    auto starts = [&](const char* prefix) { return path.rfind(prefix, 0) == 0; };
    if (starts("engine/")) return 0;
    if (starts("game/core/")) return 1;
    if (starts("game/state/")) return 2;
    if (starts("game/startup/")) return 4;
    // Has to come after the three longer game/ prefixes, or it would claim their files as well.
    if (starts("game/")) return 3;
    if (starts("app/")) return 5;
    // Lower than every floor, so such an include never counts as a violation; a bare "B.h" without
    // a directory lands here too.
    return -1;
}

// Every include under `root` that breaks the floors, as "file:line includes target".
std::vector<std::string> CheckLayers(const fs::path& root) {
    // Matches quoted includes only, with spaces allowed around the #. The raw string needs its own
    // delimiter because the pattern contains a bracket followed by a quote.
    static const std::regex include(R"re(^\s*#\s*include\s*"([^"]+)")re");
    std::vector<std::string> violations;
    // app/ is not walked: it is the highest floor, so nothing it includes could lie above it.
    for (const char* top : {"engine", "game"}) {
        if (!fs::exists(root / top)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root / top)) {
            const auto ext = entry.path().extension();
            if (!entry.is_regular_file() || (ext != ".h" && ext != ".cpp")) continue;
            // Relative and with forward slashes, the form FloorOf expects.
            const std::string rel = fs::relative(entry.path(), root).generic_string();
            const int floor = FloorOf(rel);
            std::ifstream in(entry.path());
            std::string line;
            for (int n = 1; std::getline(in, line); ++n) {
                std::smatch m;
                if (std::regex_search(line, m, include) && FloorOf(m[1].str()) > floor)
                    violations.push_back(rel + ":" + std::to_string(n) + " includes " + m[1].str());
            }
        }
    }
    // Directory iteration has no fixed order; sorting makes the list comparable.
    std::sort(violations.begin(), violations.end());
    return violations;
}

std::string Join(const std::vector<std::string>& lines) {
    std::string out;
    for (const auto& l : lines) out += l + "\n";
    return out;
}

TEST(Layering, TheSourceTreeKeepsItsFloors) {
    const fs::path root = fs::path(SNOWFIELD_SOURCE_ASSETS).parent_path();
    // Missing directories are skipped in CheckLayers, so a wrong root would otherwise pass with an
    // empty list.
    ASSERT_TRUE(fs::exists(root / "game" / "core")) << root;
    const auto violations = CheckLayers(root);
    EXPECT_TRUE(violations.empty()) << Join(violations);
}

class PlantedTree : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's tree.
        root = fs::temp_directory_path() / ("layering_" + std::to_string(::getpid()));
        fs::remove_all(root);
    }
    void TearDown() override { fs::remove_all(root); }
    void Write(const std::string& rel, const std::string& text) {
        // Opening the stream would not create missing directories.
        fs::create_directories((root / rel).parent_path());
        std::ofstream(root / rel) << text;
    }
    fs::path root;
};

TEST_F(PlantedTree, EachWrongIncludeIsNamedAndTheRightOnesPass) {
    Write("engine/core/A.h", "#include <vector>\n#include \"engine/core/B.h\"\n");
    // Floor 0 including floor 1, indented to exercise the leading spaces.
    Write("engine/render/C.cpp", "#include \"engine/core/A.h\"\n  #include \"game/core/Bad.h\"\n");
    Write("game/core/util/D.h", "#include \"engine/core/A.h\"\n#include \"game/core/E.h\"\n#include \"game/state/S.h\"\n");
    Write("game/state/S.cpp", "#include \"game/core/E.h\"\n#include \"game/park/P.h\"\n");
    Write("game/park/P.cpp", "#include \"game/state/S.h\"\n#include \"game/startup/MainMgr.h\"\n");
    Write("game/startup/MainMgr.cpp", "#include \"game/park/P.h\"\n#include \"game/ui/U.h\"\n");
    // Would break the floors, but is ignored for its extension.
    Write("game/core/Notes.txt", "#include \"game/ui/U.h\"\n");

    EXPECT_EQ(CheckLayers(root), (std::vector<std::string>{
                                     "engine/render/C.cpp:2 includes game/core/Bad.h",
                                     "game/core/util/D.h:3 includes game/state/S.h",
                                     "game/park/P.cpp:2 includes game/startup/MainMgr.h",
                                     "game/state/S.cpp:2 includes game/park/P.h",
                                 }));
}

}  // namespace
