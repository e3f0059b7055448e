/*
 * Shortens one list of scene images in a copy of the shipped device table and expects the content
 * checker to report exactly that row. TablesWith builds the copy in a temporary folder, so the
 * source assets stay as they are, and the caller removes the folder after each case.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/core/config/ConfigContentChecker.h"

namespace {

namespace fs = std::filesystem;

// The shipped tables in a folder of their own, with one text replaced in the device table.
fs::path TablesWith(const std::string& from, const std::string& to) {
    // The process id keeps test runs going on at the same time out of each other's folder.
    const fs::path dir = fs::temp_directory_path() / ("zones3_tables_" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Config", dir / "Config");
    fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Resources", dir / "Resources");
    const fs::path table = dir / "Config" / "device_config.json";
    std::stringstream text;
    text << std::ifstream(table).rdbuf();
    std::string s = text.str();
    // Only the first match is replaced, so a single row changes and a single fault can be
    // expected.
    const auto at = s.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    if (at != std::string::npos) s.replace(at, from.size(), to);
    // The temporary stream closes at the end of this statement, so the file is complete before the
    // checker reads it.
    std::ofstream(table) << s;
    return dir;
}

TEST(SceneNameCountTest, ARowWithTheWrongCountOfSceneImagesIsAFault) {
    struct Case {
        const char* from;
        const char* to;
        const char* fault;
    };
    // Entries are counted, not names: the shelf row's "null" strings fill places, so cutting its
    // eight entries down to one is reported as 1 against 8.
    const Case cases[] = {
        {R"("imgInScene": ["WesternFoodShop_1", "WesternFoodShopBottom_1"])", R"("imgInScene": ["WesternFoodShop_1"])",
         "device_config: row 3408001 names 1 scene images, its scene objects take 2"},
        {R"("imgInScene": ["SkiEq0_1", "SkiEq1_1", "SkiEq2_1", "SkiEq3_1"])", R"("imgInScene": ["SkiEq0_1"])",
         "device_config: row 3400301 names 1 scene images, its scene objects take 4"},
        {R"("imgInScene": ["SkiGearShelf0_1", "null", "null", "null", "null", "null", "null", "null"])",
         R"("imgInScene": ["SkiGearShelf0_1"])", "device_config: row 3410001 names 1 scene images, its scene objects take 8"},
    };
    for (const Case& c : cases) {
        const fs::path dir = TablesWith(c.from, c.to);
        const auto faults = game::ConfigContentChecker::Check(dir);
        EXPECT_NE(std::find(faults.begin(), faults.end(), c.fault), faults.end()) << c.fault;
        // Exactly one fault also means that the rest of the shipped tables pass the check.
        EXPECT_EQ(faults.size(), 1u) << c.fault;
        fs::remove_all(dir);
    }
}

}  // namespace
