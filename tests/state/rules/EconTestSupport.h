#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/storage/FileUtil.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "engine/core/Clock.h"
#include "game/core/localisation/ToastText.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "state/StateTestSupport.h"

namespace econ_test {

namespace fs = std::filesystem;
using game::parkObjIdEnum;
using game::PropertyIdEnum;

inline std::string Id(parkObjIdEnum id) {
    return std::to_string(static_cast<int>(id));
}
inline std::string Id(PropertyIdEnum id) {
    return std::to_string(static_cast<int>(id));
}

// A fresh park on the small economy tables: a temporary storage folder, a fixed clock at UTC, toast keys standing
// for their texts ("text of " + key) and a recording poster. The fixture park after its first start: zone 10000
// unlocked with buildings 20000 and 20030 and the default devices 34000, 34020, 34130, 34001, 34003; praise 90
// (120 %); 18 experience and no coins.
class EconTest : public ::testing::Test {
protected:
    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        root_ = fs::temp_directory_path() / ("snowfield_econ_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Configure();
    }
    void TearDown() override {
        eng::Registry::ResetAll();
        fs::remove_all(root_);
    }

    void Configure() {
        fs::path tables = fs::path(SNOWFIELD_FIXTURES) / "econ";
        game::FileUtil::SetPersistentDataPath(root_);
        eng::Clock::SetTimeZoneOffset(0);
        eng::Clock::SetSource([this] { return static_cast<double>(now_); });
        game::ToastText::SetResolver([](const std::string& key) { return "text of " + key; });
        game::ConfigTextSource::SetFolder(tables);
        game::MainConfigMgr::Init();
        game::MainDataHandler::Instance().SetPoster(std::make_shared<state_test::RecordingPoster>());
    }

    // The state's load, then the park scene's registry.
    void Start() {
        game::MainDataHandler::Instance().Init();
        game::GamePropertyMgr::Instance().Init();
    }

    // A new process on the same storage folder, now seconds later.
    void RestartAt(int64_t now) {
        game::MainDataHandler::SaveLocalData();
        eng::Registry::ResetAll();
        now_ = now;
        Configure();
        Start();
    }

    // Every property change from now on, as "object/property".
    void RecordPropertyChanges() {
        game::EventMgr::Instance().propertyChangeEvent.AddListener(eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Static(
            "record", [this](parkObjIdEnum o, PropertyIdEnum p) { events_.push_back(Id(o) + "/" + Id(p)); }));
    }

    static game::ItemDataHandler& Items() { return game::ItemDataHandler::Instance(); }
    static game::GamePropertyMgr& Properties() { return game::GamePropertyMgr::Instance(); }
    static game::GamePlayStorageModel& Park() { return game::GamePlayDataHandler::Instance().Storage(); }
    static double Coins() { return Items().GetOwnCoin().GetDoubleValue(); }
    static double Exp() { return Items().GetExpNum().GetDoubleValue(); }
    static void SetCoins(double coins) { Items().GetOwnItemByItemId(50000).num = game::BigNumber(coins); }
    static void SetExp(double exp) { Items().GetOwnItemByItemId(50001).num = game::BigNumber(exp); }
    static double Value(parkObjIdEnum o, PropertyIdEnum p) {
        return Properties().TryGetPropertyValue(o, p, game::BigNumber::ZERO).GetDoubleValue();
    }
    static std::string Toast(const std::string& key) { return "text of " + key; }

    fs::path root_;
    int64_t now_ = state_test::Utc(2024, 3, 10, 12);
    std::vector<std::string> events_;
};

}  // namespace econ_test
