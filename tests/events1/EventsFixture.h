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
#include "tests/windows/WindowTestFixture.h"

namespace events1_test {

// The shipped game booted headless as a returning player, with the park events' services recorded.
class EventsTest : public windows_test::WindowTest {
protected:
    void SetUp() override {
        WindowTest::SetUp();
        services = std::make_shared<RecordingParkEventServices>();
        game::ParkEventServices::Install(services);
        logToken = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel) {
            logLines.push_back(text);
        });
    }
    void TearDown() override {
        eng::Log::RemoveListener(logToken);
        WindowTest::TearDown();
    }

    static void SetItem(int itemId, double amount) {
        auto& items = game::ItemDataHandler::Instance();
        items.GetOwnItemByItemId(itemId).num = game::BigNumber(amount);
        items.TryInvokeItemChangeEvent(itemId);
    }
    static void SetExp(double exp) { SetItem(game::BigNumItemData::EXP, exp); }
    static double Coins() { return game::ItemDataHandler::Instance().GetOwnCoin().GetDoubleValue(); }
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
    bool TapObject(eng::GameObject* element) {
        if (!element) return false;
        const eng::Vector2 at = testutil::ScreenCentre(*element);
        eng::Input::PressTouch(0, at);
        RunFrames(1);
        eng::Input::ReleaseTouch(0, at);
        RunFrames(1);
        return true;
    }
    template <class T>
    bool TapRef(const eng::Ref<T>& ref) {
        return ref && TapObject(&ref->gameObject());
    }

    std::shared_ptr<RecordingParkEventServices> services;
    std::vector<std::string> logLines;
    int logToken = 0;
};

}  // namespace events1_test
