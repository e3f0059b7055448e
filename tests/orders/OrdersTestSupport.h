/*
 * Builds the configuration tables of a test as JSON text and boots the orders feature on them. A
 * test chooses its tables first, then Boot copies them into a config reader, installs the feature
 * with a recording set of services and starts the saved state. Reboot ends that process and boots
 * again from the tables as they are then. The remaining helpers reach the data handlers and set
 * experience, coins and unlocks, so a test can begin at the stage it needs.
 */
#pragma once
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/features/orders/OrdersFeature.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/OrderSystemMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "tests/orders/RecordingOrdersServices.h"
#include "tests/state/StateTestSupport.h"

namespace orders_test {

// One material row: its item id, zone, experience to unlock and production seconds.
struct MaterialRow {
    int itemId;
    int zone;
    int exp;
    int productSec;
};

// One pit row: id, zone, experience and coins to unlock.
struct PitRow {
    int id;
    int zone;
    int exp;
    int coin;
};

// Amount(50001, 300) gives {"itemId":50001,"num":{"value":300}}, the nested form in which the
// tables below write their costs.
inline std::string Amount(int itemId, int value) {
    return "{\"itemId\":" + std::to_string(itemId) + ",\"num\":{\"value\":" + std::to_string(value) + "}}";
}

// An empty list gives "[]". The image name is derived from the id, so item 51005 gets
// material_big_51005.
inline std::string MaterialTable(const std::vector<MaterialRow>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        // The comma goes before every row but the first, which leaves none after the last one.
        text += std::string(i ? "," : "") + "{\"itemId\":" + std::to_string(r.itemId) +
                ",\"zoneId\":" + std::to_string(r.zone) + ",\"unlockNeedExp\":" + Amount(50001, r.exp) +
                ",\"productSec\":" + std::to_string(r.productSec) + ",\"img\":\"material_big_" +
                std::to_string(r.itemId) + "\"}";
    }
    return text + "]";
}

// Experience and coins are both written as amounts, under the item ids 50001 and 50000; every pit
// gets the same three images.
inline std::string PitTable(const std::vector<PitRow>& rows) {
    std::string text = "[";
    for (size_t i = 0; i < rows.size(); ++i) {
        const auto& r = rows[i];
        text += std::string(i ? "," : "") + "{\"id\":" + std::to_string(r.id) + ",\"zoneId\":" +
                std::to_string(r.zone) + ",\"unlockNeedExp\":" + Amount(50001, r.exp) + ",\"unlockNeedCoin\":" +
                Amount(50000, r.coin) + ",\"img\":[\"pit_locked\",\"pit_working\",\"pit_idle\"]}";
    }
    return text + "]";
}

// Three zones opening at 0, 1000 and 2000 experience.
inline std::string ZoneTable() {
    std::string text = "[";
    const char* names[] = {"GlacierForest", "PolarIceFishing", "SnowMountainMine"};
    // Ids start at 1 while the names start at index 0: zone 3 takes names[2] and needs (3 - 1) *
    // 1000 = 2000 experience.
    for (int zone = 1; zone <= 3; ++zone) {
        std::string n = names[zone - 1];
        text += std::string(zone > 1 ? "," : "") + "{\"id\":" + std::to_string(zone) + ",\"name\":\"material_zone_" +
                std::to_string(zone) + "\",\"unlockNeedExp\":" + Amount(50001, (zone - 1) * 1000) +
                ",\"bottomImg\":[\"" + n + "_Locked\",\"" + n + "_NotGain\",\"" + n + "_HaveGain\"]}";
    }
    return text + "]";
}

// An absent file gives nullopt and an empty one an empty string, so the two can be told apart.
// Binary mode keeps the bytes as they are on disk.
inline std::optional<std::string> ReadFile(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// A fresh game with the materials and orders installed: the state fixture tables with material tables of the
// test's own (or the shipped ones), a recording stand-in of the services, and an income fixed by the test.
class OrdersTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // Set for every test, so UseTables need not name the zones; UseShippedMaterialTables
        // replaces it.
        tables_["material_zone_config"] = ZoneTable();
    }
    void TearDown() override {
        // The reader is taken out before the base class tears down, so a test's tables do not
        // reach the next test.
        game::ConfigTextSource::SetReader({});
        StateTest::TearDown();
    }

    // Call it before Boot, which takes its own copy of the tables; a later change counts from the
    // next Reboot on.
    void UseTables(const std::vector<MaterialRow>& materials, const std::vector<PitRow>& pits) {
        tables_["material_config"] = MaterialTable(materials);
        tables_["material_pit_config"] = PitTable(pits);
    }
    // All four files must be present in the Config folder, since their content is used without a
    // fallback.
    void UseShippedMaterialTables() {
        const std::filesystem::path shipped = std::filesystem::path(SNOWFIELD_SOURCE_ASSETS) / "Config";
        for (const char* name : {"material_config", "material_pit_config", "material_zone_config", "item_config"})
            tables_[name] = *ReadFile(shipped / (std::string(name) + ".json"));
    }

    // The start of a process: tables, the feature, the saved state.
    void Boot() {
        // The reader owns this copy and so depends neither on the fixture nor on later changes to
        // tables_.
        auto tables = tables_;
        game::ConfigTextSource::SetReader([tables](const std::string& name) -> std::optional<std::string> {
            auto it = tables.find(name);
            if (it != tables.end()) return it->second;
            // A table the test did not set comes from the state fixtures; a name found in neither
            // place gives nullopt.
            return ReadFile(std::filesystem::path(SNOWFIELD_FIXTURES) / "state" / "config" / (name + ".json"));
        });
        game::MainConfigMgr::Init();
        game::OrdersFeature::Install();
        // Each boot makes a new recorder with an empty call list and default switches, so settings
        // such as holdCamera must be made again after a Reboot. It is in place before Start.
        services = std::make_shared<RecordingOrdersServices>();
        game::OrdersServices::Set(services);
        Start();
        // The query reads `income` at the moment it is asked, so a test can change the field after
        // booting.
        game::OrderSystemDataHandler::Instance().SetIncomeQuery([this] { return game::BigNumber(income); });
    }
    void Reboot() {
        EndProcess();
        Configure();
        Boot();
    }

    game::GamePlayStorageModel& GamePlay() { return game::GamePlayDataHandler::Instance().Storage(); }
    game::MaterialDataHandler& Materials() { return game::MaterialDataHandler::Instance(); }
    game::OrderSystemDataHandler& Orders() { return game::OrderSystemDataHandler::Instance(); }
    game::ItemDataHandler& Items() { return game::ItemDataHandler::Instance(); }

    // Fires expChange after the new amount is stored, so listeners read the new value. SetCoins
    // writes the amount without an event.
    void SetExp(int exp) {
        auto& item = Items().GetOwnItemByItemId(game::BigNumItemData::EXP);
        item.num = game::BigNumber(exp);
        game::EventMgr::Instance().expChange.Invoke();
    }
    void SetCoins(int coins) { Items().GetOwnItemByItemId(game::BigNumItemData::COIN).num = game::BigNumber(coins); }
    double Owned(int itemId) { return Items().GetItemNum(itemId).GetDoubleValue(); }

    // The zone's next `count` pits unlocked by their rule.
    void UnlockPits(game::MaterialZoneIdEnum zone, int count) {
        // ASSERT_TRUE leaves only this helper; the calling test goes on after a failed unlock,
        // though it is marked as failed.
        for (int i = 0; i < count; ++i) ASSERT_TRUE(Materials().TryUnlockMaterialPit(zone).result);
    }

    // Feature and zone 1 open with the experience given, the first guest kind unlocked.
    void OpenZoneOne(int exp) {
        game::GuestDataHandler::Instance().TryUnlockGuest(60000);
        SetExp(exp);
        // The system is opened before the zone, and the experience given has to suffice for both.
        ASSERT_TRUE(Materials().TryUnlockMaterialSystem().result);
        ASSERT_TRUE(Materials().TryUnlockMaterialZone(game::MaterialZoneIdEnum::GlacierForest).result);
    }

    std::string ParkFile() const { return ReadBytes("svr/game_play_data.json"); }
    std::string DailyFile() const { return ReadBytes("svr/every_day_storage_data.json"); }

    float income = 100;
    std::shared_ptr<RecordingOrdersServices> services;
    std::map<std::string, std::string> tables_;
};

}  // namespace orders_test
