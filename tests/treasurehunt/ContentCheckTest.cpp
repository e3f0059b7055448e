/*
 * Runs the hunt's content checker over a scratch copy of the shipped assets and looks at the fault
 * lines it returns. One test demands silence from the untouched copy. The other breaks one table
 * or prefab per case and searches the result for the fault that belongs to it. The steps meet in
 * the folder at root: SetUp fills it, Change rewrites one JSON file under it and Faults has the
 * checker read it again.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/treasurehunt/TreasureHuntContentChecker.h"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the shipped tables and hunt templates in a temporary folder, one table or template changed.
class ContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes that run side by side out of each other's folder.
        // Ids come round again, so a folder left by an earlier run is removed before the copy.
        root = fs::temp_directory_path() / ("snowfield_hunt_content_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Config", root / "Config", fs::copy_options::recursive);
        fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / "WindowPrefab", root / "WindowPrefab", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    void Change(const std::string& relative, const std::function<void(Json&)>& change) {
        // The whole file is parsed before the output stream below opens it, because opening it for
        // writing empties it.
        Json j = Json::parse(std::ifstream(root / relative));
        change(j);
        // The stream is a temporary and closes at the end of this statement, so the text is on
        // disk before Faults reads it.
        std::ofstream(root / relative) << j.dump();
    }
    std::string Faults() {
        std::string all;
        // One fault a line; no faults give the empty string that the first test expects.
        for (const auto& f : game::TreasureHuntContentChecker::Check(root)) all += f + "\n";
        return all;
    }

    fs::path root;
};

TEST_F(ContentCheckTest, TheShippedHuntHoldsItsLimits) { EXPECT_EQ(Faults(), ""); }

TEST_F(ContentCheckTest, EachBrokenLimitIsNamed) {
    const std::string levels = "Config/treasure_hunt_level_config.json";
    struct Case {
        const char* name;
        std::string file;
        std::function<void(Json&)> change;
        const char* fault;
    } cases[] = {
        {"too few shifts", levels, [](Json& j) { j[0]["movePieceTimes"] = 2; }, "level 1 movePieceTimes 2 outside 3..6"},
        {"too many shifts", levels, [](Json& j) { j[4]["movePieceTimes"] = 11; }, "level 5 movePieceTimes 11 outside 5..10"},
        {"empty range", levels, [](Json& j) { j[1]["materialRewardRange"] = Json::array(); }, "level 2 empty materialRewardRange"},
        {"caps below F", levels, [](Json& j) { j[0]["functionPieceRange"] = {"1,1,10"}; }, "level 1 function caps 1 below 5"},
        {"bombs that cannot be placed", levels, [](Json& j) { j[0]["bombPieceNum"] = 7; }, "level 1 7 bombs cannot always be placed"},
        {"ids out of order", levels, [](Json& j) { std::swap(j[0], j[1]); }, "position 0 holds id 2"},
        {"six levels", levels, [](Json& j) { Json extra = j[4]; extra["id"] = 6; j.push_back(extra); }, "6 levels, more than 5"},
        {"a pool that cannot repeat", "Config/treasure_hunt_reward_piece_config.json",
         [](Json& j) {
             for (auto& r : j)
                 if (r["levelId"] == 2 && r["rewardType"] == 1) r["canRepeat"] = false;
             Json kept = Json::array();
             // Only the first matching row is kept: exchange yields true once and false from then
             // on, and it is asked for matching rows alone. That leaves one row that may not
             // repeat, hence "holds 1 for 2".
             bool first = true;
             for (auto& r : j)
                 if (!(r["levelId"] == 2 && r["rewardType"] == 1) || std::exchange(first, false)) kept.push_back(r);
             j = kept;
         },
         "level 2 reward pool of type 1 holds 1 for 2"},
        {"a missing child", "WindowPrefab/GoTreasureHuntWindow.prefab",
         [](Json& j) { j["components"][0]["goBtn"]["ref"] = "Body/NoSuchButton"; },
         "GoTreasureHuntWindow.goBtn names no child \"Body/NoSuchButton\""},
        {"the wrong component", "WindowPrefab/TreasureHuntTipsPage.prefab",
         [](Json& j) { j["components"][0]["type"] = "PageBase"; }, "root carries no TreasureHuntTipsPage"},
    };
    for (const auto& c : cases) {
        // A fresh copy for each case, so an earlier case's damage cannot supply the fault looked
        // for. The framework's own TearDown removes the last copy.
        TearDown();
        SetUp();
        Change(c.file, c.change);
        // A substring search, since one change may break further limits and add lines of its own.
        EXPECT_NE(Faults().find(c.fault), std::string::npos) << c.name << "\n" << Faults();
    }
}

}  // namespace
