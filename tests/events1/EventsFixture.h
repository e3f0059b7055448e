#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/features/events/ParkEventServices.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "tests/events1/RecordingParkEventServices.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace events1_test {

// The shipped game booted headless as a returning player (in English), with the park events' services recorded.
class EventsTest : public upgrade_test::UpgradeTest {
protected:
    void SetUp() override {
        UpgradeTest::SetUp();
        services = std::make_shared<RecordingParkEventServices>();
        game::ParkEventServices::Install(services);
        logToken = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel) {
            logLines.push_back(text);
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(logToken);
        UpgradeTest::TearDown();
    }

    static void SetDaily(const std::string& key, float value) {
        game::EveryDayStorageDataHandler::Instance().SayData(key, value);
    }
    static void SetAdsWatchedToday(int n) { SetDaily(game::EveryDayStorageKey::everyDaySeeAdMaxTime, static_cast<float>(n)); }
    static double Now() { return eng::Time::time; }
    bool Logged(const std::string& line) const {
        for (const auto& l : logLines)
            if (l == line) return true;
        return false;
    }
    // Frames until pred holds (at most `seconds`); the simulated time it took.
    template <class Pred>
    double TimeUntil(Pred pred, double seconds) {
        const double start = Now();
        RunUntil(pred, seconds);
        return Now() - start;
    }
    // The open window of type T that is not closing, waiting up to `seconds` for it.
    template <class T>
    T* Showing(double seconds = 2) {
        T* found = nullptr;
        RunUntil([&found] {
            for (auto& w : game::WindowMgr::instance->showingWindowList)
                if (w && (found = w->GetComponent<T>()) && !found->IsClosing()) return true;
            found = nullptr;
            return false;
        }, seconds);
        return found;
    }

    std::shared_ptr<RecordingParkEventServices> services;
    std::vector<std::string> logLines;
    int logToken = 0;
};

}  // namespace events1_test
