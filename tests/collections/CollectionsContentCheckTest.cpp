/*
 * Runs the content checker over a private copy of the config tables, first untouched and then with
 * one table altered per case. An alteration is a function on the parsed JSON, which Change applies
 * between reading the file and writing it back. Faults joins the checker's messages into one
 * string, and comparing that whole string catches an extra message as well as a missing one.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <nlohmann/json.hpp>
#include <string>

#include "game/features/orders/collections/CollectionsContentChecker.h"

namespace collections_test {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// A copy of the shipped tables in a temporary folder, one table changed.
class CollectionsContentCheckTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id keeps test processes running at the same time out of each other's
        // folders. A folder left behind under the same id is deleted before copying.
        root = fs::temp_directory_path() / ("snowfield_collections_content_" + std::to_string(::getpid()));
        fs::remove_all(root);
        fs::create_directories(root);
        fs::copy(fs::path(SNOWFIELD_SOURCE_ASSETS) / "Config", root / "Config", fs::copy_options::recursive);
    }
    void TearDown() override { fs::remove_all(root); }

    void Change(const std::string& table, const std::function<void(Json&)>& change) {
        const fs::path path = root / "Config" / (table + ".json");
        // The temporary input stream closes at the end of this statement, before the same path is
        // opened for writing. A missing or malformed table makes the parse throw.
        Json j = Json::parse(std::ifstream(path));
        change(j);
        std::ofstream(path) << j.dump();
    }
    // One message per line in the checker's order, and an empty string when it finds nothing.
    std::string Faults() {
        std::string all;
        for (const auto& f : game::CollectionsContentChecker::Check(root)) all += f + "\n";
        return all;
    }

    fs::path root;
};

// Drops the rows the test names from a table.
std::function<void(Json&)> Without(std::function<bool(const Json&)> drop) {
    // The predicate is captured by value, because the returned function is called long after
    // Without has returned.
    return [drop](Json& rows) {
        // Starting from an explicit array means that dropping all rows leaves an empty table and
        // not a JSON null.
        Json kept = Json::array();
        for (const auto& row : rows)
            if (!drop(row)) kept.push_back(row);
        rows = kept;
    };
}

// Applies the change to the rows with this item id. An id that matches nothing leaves the table as
// it was. The change may overwrite itemId itself, since the row has already been matched by then.
std::function<void(Json&)> Card(int itemId, std::function<void(Json&)> change) {
    return [itemId, change](Json& rows) {
        for (auto& row : rows)
            if (row["itemId"] == itemId) change(row);
    };
}

// The baseline for the cases below: a fault in the unchanged tables would also turn up in their
// expected texts.
TEST_F(CollectionsContentCheckTest, TheShippedCollectionsAreSound) { EXPECT_EQ(Faults(), ""); }

TEST_F(CollectionsContentCheckTest, EachBrokenTableIsNamed) {
    struct Case {
        const char* name;
        const char* table;
        std::function<void(Json&)> change;
        // The full expected output, with the line break that Faults adds after a message.
        const char* fault;
    } cases[] = {
        {"a sculpture without its top level", "snow_sculpture_level_config",
         Without([](const Json& r) { return r["id"] == 53104 && r["level"] == 10; }),
         "snow_sculpture_level_config: sculpture 53104 has no row for level 10\n"},
        {"a sculpture without two middle levels", "snow_sculpture_level_config",
         Without([](const Json& r) { return r["id"] == 53101 && (r["level"] == 3 || r["level"] == 7); }),
         "snow_sculpture_level_config: sculpture 53101 has no row for level 3, 7\n"},
        {"a sculpture with no level at all", "snow_sculpture_level_config",
         Without([](const Json& r) { return r["id"] == 53110; }),
         "snow_sculpture_level_config: sculpture 53110 has no row for level 1, 2, 3, 4, 5, 6, 7, 8, 9, 10\n"},
        {"a chest without its last level", "treasure_chest_config",
         Without([](const Json& r) { return r["id"] == 1 && r["level"] == 5; }),
         "treasure_chest_config: chest 1 has no level 5\n"},
        {"a chest of another id only", "treasure_chest_config",
         [](Json& rows) {
             // With all rows moved to id 2, chest 1 has no rows left, so the message lists levels
             // 1 to 5.
             for (auto& r : rows) r["id"] = 2;
         },
         "treasure_chest_config: chest 1 has no level 1, 2, 3, 4, 5\n"},
        {"a card naming a sculpture", "function_card_config", Card(52002, [](Json& r) { r["itemId"] = 53101; }),
         "function_card_config: card 53101 names an item of main type 3, not a function card\n"},
        {"a card naming no item", "function_card_config", Card(52002, [](Json& r) { r["itemId"] = 59999; }),
         "function_card_config: card 59999 names no item\n"},
        {"a use button on a card without effect", "function_card_config",
         Card(52800, [](Json& r) { r["isActiveUse"] = true; }),
         "function_card_config: card 52800 of kind 8 has no effect but isActiveUse\n"},
        {"a use button on a kind that exists by name only", "function_card_config",
         Card(52002, [](Json& r) { r["typeId"] = 4; }),
         "function_card_config: card 52002 of kind 4 has no effect but isActiveUse\n"},
        {"an unreadable card table", "function_card_config", [](Json& rows) { rows = "not a table"; },
         "function_card_config: missing or unreadable\n"},
    };
    for (const auto& c : cases) {
        // The framework calls SetUp once for the whole test, so the loop rebuilds the folder
        // itself. Without this, the faults of earlier cases would pile up in later ones.
        TearDown();
        SetUp();
        Change(c.table, c.change);
        EXPECT_EQ(Faults(), c.fault) << c.name;
    }
}

}  // namespace
}  // namespace collections_test
