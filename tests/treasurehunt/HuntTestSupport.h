/*
 * Runs the game's state in a simulated process that a test can end and start again over the same
 * storage folder. Configure brings up the engine, timer, clock, paths and tables; Start then loads
 * the state from that folder, and EndProcess takes it all down. Restart joins these with a save in
 * front, so a test can see what survives. The folder, the clock value and the seed belong to the
 * fixture and outlast each process.
 */
#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/storage/FileUtil.h"
#include "game/core/time/TimeMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/core/localisation/ToastText.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/treasurehunt/TreasureHuntStartUp.h"
#include "state/StateTestSupport.h"
#include "tests/core/util/LogCapture.h"

namespace hunt_test {

namespace fs = std::filesystem;

// The small economy park (income (150 + 7 + 6 + 20 + 8 x 0.7) x 10 x 0.7 a minute once its registry runs) with
// the hunt's fixture tables: a headless engine with the timer service and seed 1, a temporary storage folder, a
// fixed UTC clock, toast keys standing for their texts and a recording poster.
class HuntTest : public ::testing::Test {
protected:
    // The sum is 188.6, times 7 gives about 1320.2 coins a minute. The factor is widened from
    // float on purpose: a plain 0.7 would move the result by about 0.00002, more than the 0.000001
    // the coin tests allow.
    static constexpr double kIncome = (150 + 7 + 6 + 20 + 8 * double(0.7f)) * 10 * double(0.7f);

    void SetUp() override {
        eng::Log::SetOutputEnabled(false);
        root_ = fs::temp_directory_path() / ("snowfield_hunt_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        Configure();
    }
    void TearDown() override {
        EndProcess();
        // The clock's source holds a pointer to this fixture, so it is dropped before the fixture
        // goes.
        eng::Clock::Reset();
        fs::remove_all(root_);
    }

    // Derived fixtures can bring their own tables; Configure runs from SetUp, not from a
    // constructor, so their override is the one called.
    virtual fs::path Tables() const { return fs::path(SNOWFIELD_FIXTURES) / "hunt"; }

    void Configure() {
        eng::EngineOptions options;
        options.headless = true;
        options.seed = seed_;
        eng::Engine::Init(options);
        eng::GameObject::Create("TimeMgr")->AddComponent<game::TimeMgr>();
        eng::Clock::SetTimeZoneOffset(0);
        // Read through the fixture at each call: setting now_ moves the game's clock at once,
        // while running frames leaves it still.
        eng::Clock::SetSource([this] { return static_cast<double>(now_); });
        game::FileUtil::SetPersistentDataPath(root_);
        game::ToastText::SetResolver([](const std::string& key) { return "text of " + key; });
        // The folder has to be known before MainConfigMgr::Init below loads the tables.
        game::ConfigTextSource::SetFolder(Tables());
        game::MainConfigMgr::Init();
        game::MainDataHandler::Instance().SetPoster(std::make_shared<state_test::RecordingPoster>());
    }
    // The state's load (the hunt handler gets the park record), then the park's property registry.
    void Start() {
        game::TreasureHuntStartUp::AddParkRecordUser();
        game::MainDataHandler::Instance().Init();
        game::GamePropertyMgr::Instance().Init();
    }
    void Restart() {
        // Saved first, because EndProcess discards what is only in memory.
        game::MainDataHandler::SaveLocalData();
        EndProcess();
        Configure();
        Start();
    }
    void EndProcess() {
        eng::Engine::Shutdown();
        eng::Registry::ResetAll();
    }
    void RunSeconds(float seconds, float frame = 0.05f) {
        // Added-up float steps can end just short of the target; the small margin stops that from
        // costing an extra frame.
        for (float run = 0; run < seconds - 1e-4f; run += frame) eng::Engine::RunFrame(frame);
    }

    static game::TreasureHuntDataHandler& Hunt() { return game::TreasureHuntDataHandler::Instance(); }
    static game::ItemDataHandler& Items() { return game::ItemDataHandler::Instance(); }
    static game::GamePlayStorageModel& Park() { return game::GamePlayDataHandler::Instance().Storage(); }
    static double Owned(int itemId) { return Items().GetItemNum(itemId).GetDoubleValue(); }
    static void OpenSculptureZone() {
        // An existing record is opened in place, so the zone never gets a second one.
        auto* zone = game::ZoneDataHandler::Instance().GetZoneStorage(static_cast<game::parkObjIdEnum>(10006), false);
        if (zone)
            zone->isUnlock = true;
        else
            Park().zones.emplace_back(static_cast<game::parkObjIdEnum>(10006), true);
    }

    // A file that does not exist reads as an empty string.
    std::string ReadSave(const std::string& relative) const {
        std::ifstream in(root_ / "Storage" / relative, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }

    fs::path root_;
    int64_t now_ = state_test::Utc(2024, 3, 10, 12);
    int seed_ = 1;
};

}  // namespace hunt_test
