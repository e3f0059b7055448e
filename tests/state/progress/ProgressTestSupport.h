#pragma once
#include <string>

#include "game/core/config/ConfigTextSource.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "state/StateTestSupport.h"

namespace progress_test {

// A fresh park on the progress tables (tests/fixtures/progress). After its first start: zone 10000 unlocked with
// building 20000 and device 34020; rating level 1 with guest kind 60000 unlocked; main task 1 (receive 10 praise)
// running; no coins, no experience.
class ProgressTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        UseProgressTables();
    }

    // A new process on the same storage folder: everything is dropped, the files are loaded again.
    void Reload() {
        EndProcess();
        Configure();
        UseProgressTables();
        Start();
    }

    game::GamePlayStorageModel& Park() { return game::GamePlayDataHandler::Instance().Storage(); }
    std::string ParkFile() const { return ReadBytes(game::StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH); }

    // Counts the raises of a plain channel of the bus from now on.
    static void Count(game::PlainEvent& channel, int& counter) {
        channel.AddListener(eng::Delegate<>::Static("count", [&counter] { ++counter; }));
    }

private:
    static void UseProgressTables() {
        game::ConfigTextSource::SetFolder(std::filesystem::path(SNOWFIELD_FIXTURES) / "progress");
        game::MainConfigMgr::Init();
    }
};

}  // namespace progress_test
