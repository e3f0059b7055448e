/*
 * Checks how the guest bubble manager picks a kind for a new guest and follows the bubble until it
 * is tapped or its guest leaves. The helpers play a bubble's life in order: Arrive registers the
 * carrier, Show puts a view over it, and Tap clicks, removes and destroys that view. Tests stop or
 * branch off at the step they need, so a carrier without a view and a view whose guest has left
 * are covered too. Results are read from the managers' lists and counters, global events and the
 * recording services.
 */
#include <gtest/gtest.h>

#include "game/core/localisation/LocalizationMgr.h"
#include "game/features/events/GuestBubbleMgr.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "tests/events2/BubbleEventsTestSupport.h"

namespace events2_test {
namespace {

using game::GuestBubbleEnum;

class GuestBubblesTest : public BubbleEventsTest {
protected:
    void SetUp() override {
        BubbleEventsTest::SetUp();
        Boot();
    }
    game::GuestBubbleMgr& Bubbles() { return game::GuestBubbleMgr::Instance(); }
    // A guest of that kind created and placed in the park.
    StandInGuest* Arrive(GuestBubbleEnum kind) {
        StandInGuest* guest = MakeGuest(kind);
        Bubbles().OnGenGuest(guest);
        return guest;
    }
    // The guest's bubble shown over it.
    StandInView* Show(StandInGuest* guest) {
        // The view takes its kind from the guest, so that both are routed to the same owner.
        StandInView* view = MakeView(guest->kind, guest);
        Bubbles().OnBubbleShow(view);
        return view;
    }
    // A tap on the bubble, which then removes itself as the view does.
    void Tap(StandInView* view) {
        // The object is destroyed last because both calls still take the view. The caller's
        // pointer is dead once Tap returns.
        Bubbles().OnBubbleClick(view);
        Bubbles().OnBubbleRemove(view);
        eng::Object::DestroyImmediate(&view->gameObject());
    }
};

TEST_F(GuestBubblesTest, TheCommonOddsFollowTheCarriers) {
    auto& common = Bubbles().Common();
    // Indexed by the number of carriers already in the park: none gives 0.2, one to three give
    // 0.1, and four give 0.
    const float odds[] = {0.2f, 0.1f, 0.1f, 0.1f, 0};
    for (int carriers = 0; carriers <= 4; ++carriers) {
        EXPECT_FLOAT_EQ(common.GetOdds(), odds[carriers]) << carriers << " carriers";
        // Arrives after the check, so each round is measured with exactly that many carriers. The
        // last round leaves five for the loop below.
        Arrive(GuestBubbleEnum::Word);
    }
    // Repeated because a single None would prove little: even at odds of 0.2 it comes up four
    // times in five.
    for (int i = 0; i < 200; ++i) EXPECT_EQ(common.ShouldShowBubble(), GuestBubbleEnum::None) << "five carriers draw none";
}

TEST_F(GuestBubblesTest, TheCommonWeightsMoveToPraiseForEachMissingStar) {
    struct Case {
        // Each star below five moves 10 from word to praise while the sum stays 60: at 3 stars, 30
        // - 20 = 10 and 30 + 20 = 50. The word weight is not held at zero, so 1 star gives -10.
        int stars, word, praise;
    } cases[] = {{5, 30, 30}, {4, 20, 40}, {3, 10, 50}, {2, 0, 60}, {1, -10, 70}};
    for (const Case& c : cases) {
        auto [word, praise] = game::GuestCommonBubbleMgr::WeightsAtStars(c.stars);
        EXPECT_EQ(word, c.word) << c.stars << " stars";
        EXPECT_EQ(praise, c.praise) << c.stars << " stars";
    }
}

TEST_F(GuestBubblesTest, TheDrawGivesOnlyWordOrPraiseAtAboutOneInFive) {
    int drawn = 0;
    // No guest arrives and no special bubble waits, so the odds stay those of zero carriers. At
    // 0.2 over 4000 draws the standard deviation is about 0.0063, so the margin of 0.03 is more
    // than four deviations wide and a failure by chance is very rare.
    for (int i = 0; i < 4000; ++i) {
        GuestBubbleEnum kind = Bubbles().ShouldShowGuestBubbleWhenGenGuest();
        EXPECT_TRUE(kind == GuestBubbleEnum::None || kind == GuestBubbleEnum::Word || kind == GuestBubbleEnum::PraiseValue);
        drawn += kind != GuestBubbleEnum::None;
    }
    EXPECT_NEAR(drawn / 4000.0, 0.2, 0.03);
}

TEST_F(GuestBubblesTest, KindsAreRoutedToTheirOwnersAndOthersIgnored) {
    struct Case {
        GuestBubbleEnum kind;
        game::GuestBubbleSubMgrBase* owner;
    } cases[] = {{GuestBubbleEnum::None, nullptr},
                 {GuestBubbleEnum::Sos, nullptr},
                 {GuestBubbleEnum::Happy, nullptr},
                 {GuestBubbleEnum::Word, &Bubbles().Common()},
                 {GuestBubbleEnum::PraiseValue, &Bubbles().Common()},
                 {GuestBubbleEnum::Coin, &Bubbles().Common()},
                 {GuestBubbleEnum::AirPlane, &Bubbles().AirPlane()},
                 {GuestBubbleEnum::Publicity, &Bubbles().Publicity()}};
    for (const Case& c : cases) {
        EXPECT_EQ(Bubbles().GetBubbleMgrByType(c.kind), c.owner) << static_cast<int>(c.kind);
        // Kinds with a null owner go through the whole cycle too, which shows that the calls
        // accept them and that no entry is left behind.
        StandInGuest* guest = Arrive(c.kind);
        StandInView* view = Show(guest);
        if (c.owner) {
            EXPECT_EQ(c.owner->guestWithBubble.size(), 1u);
            EXPECT_EQ(c.owner->GetActiveView(), view);
        }
        Tap(view);
        if (c.owner) {
            EXPECT_EQ(c.owner->guestWithBubble.size(), 0u);
        }
        // The bubble is already gone here, so the guest's leaving comes as a second ending and
        // must not disturb the lists.
        guest->Leave();
    }
    // Finds entries that ended up with a manager other than the expected owner, which the checks
    // inside the loop do not look at. The casts give the list a single element type.
    for (auto* sub : {static_cast<game::GuestBubbleSubMgrBase*>(&Bubbles().Common()),
                      static_cast<game::GuestBubbleSubMgrBase*>(&Bubbles().AirPlane()),
                      static_cast<game::GuestBubbleSubMgrBase*>(&Bubbles().Publicity())}) {
        EXPECT_TRUE(sub->guestWithBubble.empty());
        EXPECT_EQ(sub->GetActiveView(), nullptr);
    }
}

TEST_F(GuestBubblesTest, AWaitingAirplaneBubbleBeatsPublicityAndTheDraw) {
    Bubbles().ShowPublicityBubble();
    EXPECT_EQ(Bubbles().ShouldShowGuestBubbleWhenGenGuest(), GuestBubbleEnum::Publicity);
    Bubbles().ShowAirPlaneBubble();
    // Both kinds are waiting now, and the airplane wins although it was requested later. Asking 50
    // times shows that the answer is fixed and not drawn.
    for (int i = 0; i < 50; ++i) EXPECT_EQ(Bubbles().ShouldShowGuestBubbleWhenGenGuest(), GuestBubbleEnum::AirPlane);
    EXPECT_EQ(Bubbles().AirPlane().waitingGenBubbleNum, 1) << "asking changes nothing";
}

TEST_F(GuestBubblesTest, AnAirplaneBubbleWaitsUntilAGuestCarriesIt) {
    Bubbles().ShowAirPlaneBubble();
    Bubbles().ShowAirPlaneBubble();
    Arrive(GuestBubbleEnum::AirPlane);
    EXPECT_EQ(Bubbles().AirPlane().waitingGenBubbleNum, 1);
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 2) << "one waiting, one carried";
    // The first request raises the total from 2 to 3 and the second is refused, leaving two
    // waiting and one carried. The next two guests turn the waiting ones into carried ones, so the
    // total stays 3.
    Bubbles().ShowAirPlaneBubble();
    Bubbles().ShowAirPlaneBubble();
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 3) << "the cap of three in play";
    Arrive(GuestBubbleEnum::AirPlane);
    Arrive(GuestBubbleEnum::AirPlane);
    EXPECT_EQ(Bubbles().AirPlane().waitingGenBubbleNum, 0) << "never below zero";
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 3);
}

TEST_F(GuestBubblesTest, APraiseBubblePaysThreePraiseAndAWordBubbleOneOfTheLines) {
    auto& praise = game::PraiseDataHandler::Instance();
    const float before = praise.GetPraiseValue();
    int clicks = 0;
    game::EventMgr::Instance().clickBubble.AddListener(eng::Delegate<>::Static("count", [&clicks] { ++clicks; }));
    Tap(Show(Arrive(GuestBubbleEnum::PraiseValue)));
    EXPECT_FLOAT_EQ(praise.GetPraiseValue(), before + 3);
    EXPECT_EQ(services->praiseRises, 1);
    for (int i = 0; i < 60; ++i) Tap(Show(Arrive(GuestBubbleEnum::Word)));
    EXPECT_FLOAT_EQ(praise.GetPraiseValue(), before + 3) << "words pay nothing";
    // 60 and not 61, because the praise bubble shows no text. The click counts below include it.
    ASSERT_EQ(services->words.size(), 60u);
    for (const std::string& text : services->words) {
        bool known = false;
        // The line is picked at random, so the text is compared with the 53 localised lines and
        // has to equal one of them.
        for (int k = 1; k <= 53; ++k)
            known |= text == game::LocalizationMgr::Instance().GetTextString("GuestBubbleWord_Content" + std::to_string(k));
        EXPECT_TRUE(known) << text;
    }
    EXPECT_EQ(clicks, 61);
    EXPECT_EQ(services->AnalyticsCount(game::BubbleEventsAnalyticsEnum::ClickGuestBubble), 61);
}

TEST_F(GuestBubblesTest, TheActiveBubbleIsTheAirplaneOneFirstAndADestroyedOneIsNone) {
    StandInView* word = Show(Arrive(GuestBubbleEnum::Word));
    StandInView* airplane = Show(Arrive(GuestBubbleEnum::AirPlane));
    EXPECT_EQ(Bubbles().GetActiveBubbleGuest(), airplane);
    // No OnBubbleRemove and no frame follow, so the manager has to notice the destroyed view by
    // itself and fall back to the word bubble.
    eng::Object::Destroy(&airplane->gameObject());
    EXPECT_EQ(Bubbles().GetActiveBubbleGuest(), word) << "a destroyed view counts as none";
    eng::Object::Destroy(&word->gameObject());
    EXPECT_EQ(Bubbles().GetActiveBubbleGuest(), nullptr);
}

TEST_F(GuestBubblesTest, ALeavingGuestNoLongerCountsAndFreesItsPlace) {
    // The event has to come once per airplane bubble: from the guest's leaving if no view was
    // shown, otherwise from OnBubbleRemove. Raising it in both places would report one freed place
    // twice.
    int removed = 0;
    game::EventMgr::Instance().airplaneBubbleRemoved.AddListener(
        eng::Delegate<>::Static("count", [&removed] { ++removed; }));
    for (int i = 0; i < 4; ++i) Arrive(GuestBubbleEnum::Word)->Leave();
    EXPECT_TRUE(Bubbles().Common().guestWithBubble.empty());
    Bubbles().ShowAirPlaneBubble();
    StandInGuest* carrier = Arrive(GuestBubbleEnum::AirPlane);
    carrier->Leave();
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 0);
    EXPECT_EQ(removed, 1) << "its bubble never showed, so its leaving frees the place";
    Bubbles().ShowAirPlaneBubble();
    StandInGuest* shown = Arrive(GuestBubbleEnum::AirPlane);
    StandInView* view = Show(shown);
    shown->Leave();
    EXPECT_EQ(removed, 1) << "a shown bubble reports its own removal";
    Bubbles().OnBubbleRemove(view);
    EXPECT_EQ(removed, 2);
}

}  // namespace
}  // namespace events2_test
