/*
 * Sets up the small economy park with a table folder of its own, mixed from the economy fixtures
 * and the shipped collection tables, and offers short accessors to the handlers under test. Setup
 * writes the tables, points the config source at them, loads them and then installs the
 * collections. That order matters, because loading reads the files. Restart repeats the loading on
 * the same storage folder, which lets a test check what was really saved.
 */
#pragma once
#include <nlohmann/json.hpp>

#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/features/orders/collections/CollectionsFeature.h"
#include "game/features/orders/collections/FunctionCardDataHandler.h"
#include "game/features/orders/collections/GuestBurst.h"
#include "tests/collections/GuestBurstStandIn.h"
#include "game/features/orders/collections/IllustratedBookDataHandler.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/state/rules/ParkIncomeCalculator.h"
#include "state/rules/EconTestSupport.h"

namespace collections_test {

namespace fs = std::filesystem;

// The small economy park of the state tests (income ≈ 1,320.2 a minute) with the shipped sculpture, chest and card
// tables, the shipped sculpture and card items, and five sculpture pedestals (34140-34144) that sell at 5 and open
// by an explicit unlock. The collections are installed; the guest burst is a recording stand-in.
class CollectionsTest : public econ_test::EconTest {
protected:
    void SetUp() override {
        EconTest::SetUp();
        // root_ comes from the base setup, so that has to run first. The tables lie beside it and
        // not inside it, which keeps them apart from the storage.
        tables_ = root_.parent_path() / ("snowfield_collections_tables_" + std::to_string(::getpid()));
        WriteTables();
        UseTables();
    }
    void TearDown() override {
        // The base is taken down while the table files still exist.
        EconTest::TearDown();
        fs::remove_all(tables_);
    }

    void UseTables() {
        game::ConfigTextSource::SetFolder(tables_);
        game::MainConfigMgr::Init();
        game::CollectionsFeature::Install();
        // Installed after the feature, so the recorder is the burst in force whatever the feature
        // set up. Each call makes a new recorder, so after Restart burst_ no longer holds the
        // earlier bursts.
        burst_ = std::make_shared<game::GuestBurstStandIn>();
        game::GuestBurst::Install(burst_);
    }

    // A new process on the same storage folder; nothing is saved on the way out.
    void Restart() {
        // The old singletons go first, then the storage is configured and the tables are loaded,
        // and Start comes last so that it finds both in place.
        eng::Registry::ResetAll();
        Configure();
        UseTables();
        Start();
    }

    static nlohmann::json Read(const fs::path& path) {
        std::ifstream in(path);
        std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        // Removes a leading UTF-8 mark. The backward search from position 0 looks at the start of
        // the text and nowhere else.
        if (text.rfind("\xEF\xBB\xBF", 0) == 0) text.erase(0, 3);
        return nlohmann::json::parse(text);
    }
    static void Write(const fs::path& path, const nlohmann::json& j) { std::ofstream(path) << j.dump(); }

    void WriteTables() {
        // Starts from an empty folder, so a table left by an earlier run cannot slip in.
        fs::remove_all(tables_);
        fs::create_directories(tables_);
        const fs::path econ = fs::path(SNOWFIELD_FIXTURES) / "econ";
        const fs::path shipped = fs::path(SNOWFIELD_SOURCE_ASSETS) / "Config";
        for (const auto& file : fs::directory_iterator(econ)) fs::copy(file.path(), tables_ / file.path().filename());
        for (const char* name : {"snow_sculpture_config.json", "snow_sculpture_level_config.json",
                                 "treasure_chest_config.json", "function_card_config.json"})
            fs::copy(shipped / name, tables_ / name, fs::copy_options::overwrite_existing);
        nlohmann::json items = Read(econ / "item_config.json");
        // Ids the economy table already defines keep their economy row, and the shipped row of the
        // same id is skipped. This also prevents duplicates.
        std::set<int> have;
        for (const auto& item : items) have.insert(item["id"].get<int>());
        for (const auto& item : Read(shipped / "item_config.json")) {
            // A row without a main type counts as 0 and is left out.
            int main = item.value("mainType", 0);
            if ((main == 2 || main == 3) && !have.count(item["id"].get<int>())) items.push_back(item);
        }
        Write(tables_ / "item_config.json", items);
        nlohmann::json devices = Read(econ / "device_config.json");
        // Row i gets id 100 + i and device 34140 + i, so the last one is row 104 for device 34144.
        // The upgrade costs 0 coins, so a pedestal needs no money.
        for (int i = 0; i < 5; ++i)
            devices.push_back({{"id", 100 + i},
                               {"deviceId", 34140 + i},
                               {"level", 1},
                               {"unlockCondition", {"1000,10000"}},
                               {"baseProperty", {"36010,5"}},
                               {"upgradeSpend", {{{"itemId", 50000}, {"num", {{"value", 0}}}}}},
                               {"getExp", 0}});
        Write(tables_ / "device_config.json", devices);
    }

    static game::SnowSculptureDataHandler& Sculptures() { return game::SnowSculptureDataHandler::Instance(); }
    static game::TreasureChestDataHandler& Chest() { return game::TreasureChestDataHandler::Instance(); }
    static game::FunctionCardDataHandler& Cards() { return game::FunctionCardDataHandler::Instance(); }
    static game::IllustratedBookDataHandler& Book() { return game::IllustratedBookDataHandler::Instance(); }
    static double Income() { return game::ParkIncomeCalculator::GetEveryMinuteProfit().GetDoubleValue(); }
    static double Owned(int itemId) { return Items().GetItemNum(itemId).GetDoubleValue(); }

    // The lookup result is dereferenced unchecked, so the id must have a storage entry.
    static const game::SnowSculptureStorageModel& Entry(int id) {
        return *Sculptures().GetSnowSculptureStorageModelById(id);
    }
    // Unlocks a sculpture with one item through the inventory.
    static void Unlock(int id) { UseSculpture(id, 1); }
    // Puts the items into the inventory and uses the same number at once. Unlock drops the result,
    // so a test that expects a refusal should call this one.
    static game::UseItemResult UseSculpture(int id, int num) {
        Items().GainItem(id, game::BigNumber(num));
        return Items().UseItem(game::BigNumItemData(id, game::BigNumber(num)));
    }
    // Opens the first n pedestals: 3 opens 34140, 34141 and 34142. The fixture defines five, so n
    // should not exceed 5.
    static void UnlockPedestals(int n) {
        for (int i = 0; i < n; ++i)
            game::DeviceDataHandler::Instance().TryUpgrade(static_cast<game::parkObjIdEnum>(34140 + i), true);
    }

    fs::path tables_;
    // Shared with the installed burst, so a test can read here what the game asked for.
    std::shared_ptr<game::GuestBurstStandIn> burst_;
};

}  // namespace collections_test
