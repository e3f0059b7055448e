/*
 * Sets a time away directly in the offline data, opens the profit window, and checks what it shows
 * and what its buttons pay. The amount grows with the time away up to a two-hour limit. Payouts
 * are measured as the difference in owned coins around the taps, with enough simulated time in
 * between for an ad to finish and pay.
 */
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/Time.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/OfflineProfitDataHandler.h"
#include "game/ui/OfflineProfitWindow.h"
#include "tests/windows/WindowTestFixture.h"

namespace {

using game::OfflineProfitWindow;

// The offline window of a fresh park (44.8 coins a minute) after a given time away.
class OfflineProfitTest : public windows_test::WindowTest {
protected:
    // Clears the stored amount so that nothing from an earlier opening is carried over. Init must
    // come after the time is set, as it fills the window. The callback stores into a local
    // variable, so it has to run within the 0.6 s waited here; the result is null if the window
    // could not be made.
    OfflineProfitWindow* OpenAfter(int64_t seconds) {
        auto& offline = game::OfflineProfitDataHandler::Instance();
        offline._offlineTimeSec = seconds;
        offline._getMoneyValue = 0;
        OfflineProfitWindow* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<OfflineProfitWindow>(game::WindowPrefabKeyEnum::offlineProfitWindow,
                                                                  [&](OfflineProfitWindow* w) {
                                                                      opened = w;
                                                                      if (w) w->Init();
                                                                  });
        Seconds(0.6f);
        return opened;
    }
    static float Coins() { return game::ItemDataHandler::Instance().GetOwnCoin().GetFloatValue(); }
    // Reads the button's own flag and ignores its parents.
    static bool Shown(const eng::Ref<eng::Button>& b) { return b->gameObject().activeSelf(); }
    // Frames until the ad stand-in has answered: it opens, plays and closes an ad in 3.5 s of simulated time.
    void WaitForAd() { Seconds(5); }
};

TEST_F(OfflineProfitTest, TheAmountAndTimeFollowTheTimeAwayUpToTwoHours) {
    struct Case {
        int64_t seconds;
        const char* money;
        const char* time;
        bool adOffered;
    };
    // At 44.8 coins a minute, 10 minutes give 448 and 30 give 1344. Three hours are cut to 120
    // minutes: 120 × 44.8 = 5376. The short stay gets the single collect button, the longer ones
    // the pair of collect and ad buttons.
    for (const Case& c : {Case{600, "448", "00:10", false}, Case{1800, "1344", "00:30", true},
                          Case{3 * 3600, "5376", "02:00", true}}) {
        OfflineProfitWindow* w = OpenAfter(c.seconds);
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->moneyValueText->text, c.money) << c.seconds;
        // Searches for the time inside the label, which may hold other words around it.
        EXPECT_NE(w->offlineTimeText->text.find(c.time), std::string::npos) << w->offlineTimeText->text;
        EXPECT_EQ(Shown(w->adButton), c.adOffered) << c.seconds;
        EXPECT_EQ(Shown(w->receiveButton), c.adOffered);
        EXPECT_EQ(Shown(w->receiveOnlyButton), !c.adOffered);
        // Closed and given time to go, so that the next case opens its own window.
        w->Close();
        Seconds(0.3f);
    }
}

TEST_F(OfflineProfitTest, CollectingGrantsOnceWhateverIsTappedAfterwards) {
    OfflineProfitWindow* w = OpenAfter(3 * 3600);
    ASSERT_NE(w, nullptr);
    const float before = Coins();
    ASSERT_TRUE(TapOn(*w, "Body/ReceiveBtn"));
    // The result is ignored because the button may already be gone. The wait that follows leaves
    // room for a wrongly started ad to pay, which would show up as more than 5376.
    TapOn(*w, "Body/AdBtn");
    WaitForAd();
    EXPECT_NEAR(Coins() - before, 5376, 0.01);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0);
}

TEST_F(OfflineProfitTest, AWatchedAdDoublesAndAFailedOneStillPaysThePlainAmount) {
    struct Case {
        const char* outcome;
        float granted;
    };
    // The full two-hour amount is 5376, so a watched ad pays 2 × 5376 = 10752, while an ad that
    // fails to load still pays 5376.
    for (const Case& c : {Case{"ok", 10752}, Case{"load_fail", 5376}}) {
        ::setenv("SNOWFIELD_ADS", c.outcome, 1);
        // Restarts the fixture after the variable is set, so the new run begins with the chosen ad
        // outcome.
        TearDown();
        SetUp();
        Seconds(12);  // the ads stand-in loads its first ads
        OfflineProfitWindow* w = OpenAfter(3 * 3600);
        ASSERT_NE(w, nullptr);
        const float before = Coins();
        ASSERT_TRUE(TapOn(*w, "Body/AdBtn"));
        WaitForAd();
        EXPECT_NEAR(Coins() - before, c.granted, 0.01) << c.outcome;
        EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 0) << c.outcome;
    }
    ::unsetenv("SNOWFIELD_ADS");
}

}  // namespace
