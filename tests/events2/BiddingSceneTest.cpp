/*
 * Plays the bidding stall in the booted park by touch. The merchant appears after a wait, a tap on
 * him opens the offers, signing starts the countdown on the shop and the side button, and the
 * finished contract is collected in a window that can double the reward through an ad. Two clocks
 * run here: Seconds plays frames, which move the windows and the merchant's waits, while now is
 * the wall clock that contracts are timed by. A contract ends here when now is moved, and some
 * frames must follow before the scene shows it.
 */
#include <gtest/gtest.h>

#include "engine/render/TextMesh.h"
#include "game/features/events/BiddingBtn.h"
#include "game/features/events/BiddingItem.h"
#include "game/features/events/BiddingMan.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingWindow.h"
#include "game/features/events/BiddingWindowGather.h"
#include "game/features/events/BiddingWindowWait.h"
#include "game/features/events/BiddingZoneMgr.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "tests/events2/BootedEventsTest.h"

namespace events2_test {
namespace {

class BiddingSceneTest : public BootedEventsTest {
protected:
    game::BiddingZoneMgr& Zone() { return *game::BiddingZoneMgr::instance; }
    game::BiddingTaskDataHandler& Data() { return game::BiddingTaskDataHandler::Instance(); }
    eng::GameObject& Merchant() { return *Zone().biddingMan; }
    std::string Countdown() { return Zone().CountdownText(); }
    // Seconds of play until the merchant offers.
    float UntilMerchant(float limit) {
        float t = 0;
        // t advances by the fixed headless step, so the result is game time and does not depend on
        // the speed of the machine.
        for (; t < limit && !Merchant().activeSelf(); t += eng::Engine::kHeadlessStep) Frame();
        // A merchant already there gives 0, which the tests that require more than 0 refuse just
        // as they refuse -1.
        return Merchant().activeSelf() ? t : -1;
    }
    void Income(double perMinute) {
        Data().SetIncomeQuery([perMinute] { return game::BigNumber(perMinute); });
    }
    game::BiddingWindow* OpenOffers() {
        // The merchant is brought on screen first: a tap can only land where the player sees him.
        LookAt(Merchant().transform().position());
        TapWorld(Merchant().transform().position());
        Seconds(0.6f);
        return Window<game::BiddingWindow>();
    }
    game::BiddingWindowGather* OpenGather() {
        game::BiddingWindowGather* gather = nullptr;
        // The window arrives through the callback; should it not come within the 0.6 s played
        // below, the result is null.
        game::WindowMgr::instance->ShowAsync<game::BiddingWindowGather>("BiddingWindowGather", [&gather](auto* w) {
            gather = w;
            w->Init();
        });
        Seconds(0.6f);
        return gather;
    }
    // Signs the offer card at that place and lets the signing play.
    void Sign(game::BiddingWindow* window, size_t card) {
        // A failed ASSERT leaves only this helper, so the calling test goes on to its own checks.
        ASSERT_LT(card, window->Cards().size());
        ASSERT_TRUE(TapUi(window->Cards()[card]->gameObject(), "SignBtn"));
        Seconds(0.6f);
    }
};

TEST_F(BiddingSceneTest, TheMerchantComesSixtyToNinetySecondsIntoTheGameAndOffersContractSixteen) {
    ASSERT_NE(game::BiddingZoneMgr::instance, nullptr);
    EXPECT_FALSE(Merchant().activeSelf()) << "closed at first";
    EXPECT_FALSE(game::BiddingBtn::instance->gameObject().activeSelf());
    // The limit lies 5 s past the latest arrival of 90 s; running out gives -1, which fails the
    // lower bound.
    const float came = UntilMerchant(95);
    EXPECT_GE(came, 60 - 0.1f);
    EXPECT_LE(came, 90 + 0.1f);
    EXPECT_TRUE(Zone().biddingPeopleAndDesk->activeSelf());
    EXPECT_EQ(Zone().Man()->BubbleIconName(), "task_order");
    EXPECT_FALSE(game::BiddingBtn::instance->gameObject().activeSelf()) << "the button waits while he offers";
    // Set while no offers are open yet, so the first card shows 180 minutes of 600, that is
    // 108000.
    Income(600);
    SetLanguage(game::LanguageEnum::cn);
    LookAt({10.5f, -20.5f, 0});
    Shot("merchant-offering");
    game::BiddingWindow* window = OpenOffers();
    ASSERT_NE(window, nullptr);
    ASSERT_EQ(window->Cards().size(), 3u);
    EXPECT_EQ(window->Cards()[0]->id, 16);
    EXPECT_TRUE(window->Cards()[0]->isRecommend->activeSelf()) << "the first offer before any collection";
    EXPECT_FALSE(window->Cards()[1]->isRecommend->activeSelf());
    EXPECT_EQ(window->Cards()[0]->goldTxt->text, game::BigNumber(108000).GetShowString());
    EXPECT_EQ(window->Cards()[0]->timeTxt->text, "12小时后获得奖励");
    // Kept to show that closing the window and changing the language draws no new offers.
    const std::vector<int> ids = Data().GetCurThreeBiddingTaskIds();
    ASSERT_EQ(ids.size(), 3u);
    Shot("offers-cn");
    window->Close();
    Seconds(0.6f);
    SetLanguage(game::LanguageEnum::en);
    window = OpenOffers();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(window->Cards()[0]->timeTxt->text, "Reward after 12 hours");
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(window->Cards()[i]->id, ids[i]) << "the same offers again";
    Shot("offers-en");
}

TEST_F(BiddingSceneTest, ASignedContractRunsTheShopAndIsCollectedOnce) {
    // Installed before the signing so that the agreement is counted and the ad's outcome can be
    // set.
    Record();
    Income(600);
    SetLanguage(game::LanguageEnum::cn);
    ASSERT_GT(UntilMerchant(95), 0);
    game::BiddingWindow* window = OpenOffers();
    ASSERT_NE(window, nullptr);
    // Held as a Ref, because the card may be destroyed with its window before it is used again
    // below.
    eng::Ref<game::BiddingItem> first = window->Cards()[0];
    Sign(window, 0);
    // If the card is still there, a second press must not sign again; agreements stays at 1.
    if (game::BiddingItem* card = first.Get()) card->OnSignBtn();
    EXPECT_EQ(Window<game::BiddingWindow>(), nullptr) << "signed, the window closes";
    EXPECT_EQ(Data().GetCurBiddingId(), 16);
    EXPECT_EQ(Countdown(), "720 : 00");
    EXPECT_EQ(services->agreements, 1);
    EXPECT_TRUE(game::BiddingBtn::instance->gameObject().activeSelf());
    EXPECT_EQ(Zone().Man()->BubbleIconName(), "hourglass");
    // One wall second takes 43200 s down to 43199, and the 1.1 s of play give the texts time to
    // refresh.
    now += 1;
    Seconds(1.1f);
    EXPECT_EQ(Countdown(), "11:59:59");
    EXPECT_EQ(game::BiddingBtn::instance->timeText->text, "11:59:59");
    LookAt({10.5f, -20.0f, 0});
    Shot("shop-countdown");

    TapWorld(Zone().biddingShop->transform().position());
    Seconds(0.6f);
    auto* wait = Window<game::BiddingWindowWait>();
    ASSERT_NE(wait, nullptr);
    EXPECT_EQ(wait->timeTxt->text, "11:59:59");
    Shot("wait");
    ASSERT_TRUE(TapUi(wait->gameObject(), "Body/ConfirmBtn"));
    Seconds(0.6f);

    now += 12 * 3600;
    Seconds(1.1f);
    EXPECT_EQ(Zone().Man()->BubbleIconName(), "Coin");
    EXPECT_TRUE(game::BiddingBtn::instance->IsShaking());
    EXPECT_TRUE(game::BiddingBtn::instance->acceptText->gameObject().activeSelf());
    Shot("shop-ready");

    // The ad is made to fail, so the double button has to pay the plain 108000 and not 216000.
    services->adSucceeds = false;
    ASSERT_TRUE(TapUi(game::BiddingBtn::instance->gameObject(), ""));
    Seconds(0.6f);
    auto* gather = Window<game::BiddingWindowGather>();
    ASSERT_NE(gather, nullptr);
    EXPECT_TRUE(gather->doubleGatherBtn->gameObject().activeSelf());
    EXPECT_FALSE(gather->bigGatherBtn->gameObject().activeSelf());
    Shot("gather-with-ad");
    const double before = game::ItemDataHandler::Instance().GetItemNum(game::BigNumItemData::COIN).GetDoubleValue();
    ASSERT_TRUE(TapUi(gather->gameObject(), "Body/DoubleGatherBtn"));
    // Called directly, like more presses in the same moment; neither may pay again.
    gather->OnDoubleGatherBtn();
    gather->OnGatherBtn();
    const float paidWait = 0.3f;
    Seconds(paidWait);
    const double paid = game::ItemDataHandler::Instance().GetItemNum(game::BigNumItemData::COIN).GetDoubleValue() - before;
    // The park keeps running meanwhile: a guest's few coins may land inside these 0.3 s, a second payment could not.
    EXPECT_NEAR(paid, 108000, 100) << "a failed ad pays once, and the window's buttons act once";
    EXPECT_FALSE(Toasts().empty()) << "the ad-failure toast";
    EXPECT_EQ(Data().GetCurBiddingId(), -1);
    EXPECT_FALSE(Merchant().activeSelf());
    // The merchant's time away runs from the collection, the wait for the payment included.
    const float back = paidWait + UntilMerchant(65);
    EXPECT_GE(back, 30 - 0.1f);
    EXPECT_LE(back, 60 + 0.1f);
}

TEST_F(BiddingSceneTest, WithTheDaysAdsUsedTheCollectWindowShowsOneButton) {
    Income(600);
    ASSERT_GT(UntilMerchant(95), 0);
    Data().GetThreeConfigs();
    ASSERT_TRUE(Data().SignUp(16));
    // The signing bypassed the offer window, so the scene gets time to catch up with it.
    Seconds(3);
    now += 12 * 3600;
    // With 20 ads counted for the day no more are offered, which leaves only the single big
    // button.
    game::EveryDayStorageDataHandler::Instance().SayData(game::EveryDayStorageKey::everyDaySeeAdMaxTime, 20);
    SetLanguage(game::LanguageEnum::en);
    game::BiddingWindowGather* gather = OpenGather();
    Shot("gather-no-ad-en");
    gather->Close();
    Seconds(0.6f);
    SetLanguage(game::LanguageEnum::cn);
    gather = OpenGather();
    ASSERT_NE(gather, nullptr);
    EXPECT_TRUE(gather->bigGatherBtn->gameObject().activeSelf());
    EXPECT_FALSE(gather->gatherBtn->gameObject().activeSelf());
    EXPECT_FALSE(gather->doubleGatherBtn->gameObject().activeSelf());
    Shot("gather-no-ad-cn");
    ASSERT_TRUE(TapUi(gather->gameObject(), "Body/BigGatherBtn"));
    // The big button collects without an ad and clears the contract.
    EXPECT_EQ(Data().GetCurBiddingId(), -1);
}

}  // namespace
}  // namespace events2_test
