#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "engine/render/SpriteRenderer.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "tests/bubbles/BubbleBootFixture.h"

namespace bubbles_test {
namespace {

using game::GuestBubbleEnum;
using game::GuestBubbleView;

class GuestBubbleTest : public BubbleBootTest {
protected:
    // Removes the guests the opening spawns placed, so carriers are only the test's own.
    void EmptyPark() {
        StopSpawning();
        const std::vector<game::Guest*> guests = game::GuestGenMgr::instance->GetAllGuestInScene();
        for (game::Guest* guest : guests) guest->RemoveGuestImmediately();
        RunFrames(2);
    }
    static std::vector<GuestBubbleView*> Views() {
        std::vector<GuestBubbleView*> shown;
        for (GuestBubbleView* view : eng::GameObject::ObjectsOfType<GuestBubbleView>())
            if (!view->isDestroyed()) shown.push_back(view);
        return shown;
    }
    static std::string IconName(GuestBubbleView& view) {
        eng::SpriteRenderer* icon = view.spriteRenderer.Get();
        return icon && icon->sprite ? icon->sprite->name : "";
    }
};

// The guest builder asks the dispatcher for each ordinary guest: one in five carries a bubble while no guest does,
// one in ten with one to three carriers, none with four; the kinds split by the park's stars.
TEST_F(GuestBubbleTest, TheGuestBuilderGivesBubblesAtTheOddsOfTheCarriers) {
    EmptyPark();
    ASSERT_EQ(static_cast<int>(Bubbles().Common().guestWithBubble.size()), 0);
    SetPraise(80);
    struct Row {
        int carriers;
        double odds;
    };
    const Row rows[] = {{0, 0.2}, {1, 0.1}, {3, 0.1}, {4, 0.0}};
    std::vector<game::Guest*> carriers;
    auto& builder = game::GuestBehaviourMgr::Instance();
    constexpr int kDraws = 3000;
    for (const Row& row : rows) {
        while (static_cast<int>(carriers.size()) < row.carriers)
            carriers.push_back(HeldGuest(ViewCentre(), GuestBubbleEnum::Word));
        ASSERT_EQ(static_cast<int>(Bubbles().Common().guestWithBubble.size()), row.carriers);
        int bubbles = 0, words = 0;
        for (int i = 0; i < kDraws; ++i) {
            game::GuestData data(60000);
            builder.InitGuestBehaviourData(data);
            if (data.guestBubble == GuestBubbleEnum::None) {
                EXPECT_NE(data.guestType, game::GuestType::Bubble);
                continue;
            }
            ++bubbles;
            EXPECT_EQ(data.guestType, game::GuestType::Bubble);
            ASSERT_TRUE(data.guestBubble == GuestBubbleEnum::Word || data.guestBubble == GuestBubbleEnum::PraiseValue);
            words += data.guestBubble == GuestBubbleEnum::Word;
        }
        EXPECT_NEAR(bubbles / double(kDraws), row.odds, 0.02) << row.carriers << " carriers";
        // Three stars: Word weighs 10 and PraiseValue 50.
        if (bubbles > 0) {
            EXPECT_NEAR(words / double(bubbles), 10.0 / 60.0, 0.05) << row.carriers << " carriers";
        }
    }
    // Two stars leave Word no weight.
    SetPraise(40);
    carriers.back()->RemoveGuestImmediately();
    for (int i = 0; i < 500; ++i) {
        game::GuestData data(60000);
        builder.InitGuestBehaviourData(data);
        EXPECT_NE(data.guestBubble, GuestBubbleEnum::Word);
    }
}

// The bubble stands over its guest with the picture of its kind, hides while the guest's progress bar runs, and a
// player's tap raises the view's click, pays through the dispatcher and only then removes the bubble.
TEST_F(GuestBubbleTest, ATapOnTheBubbleRaisesItsClickPaysAndThenRemovesIt) {
    EmptyPark();
    SetPraise(40);
    const eng::Vector3 at = ViewCentre();
    game::Guest* guest = HeldGuest(at, GuestBubbleEnum::PraiseValue);
    ASSERT_NE(guest, nullptr);
    GuestBubbleView* view = StartBubble(guest);
    ASSERT_NE(view, nullptr);
    RunFrames(3);
    EXPECT_EQ(view->transform().parent(), &guest->transform());
    EXPECT_EQ(view->guestBubbleType, GuestBubbleEnum::PraiseValue);
    EXPECT_EQ(IconName(*view), "PraiseValue");
    EXPECT_EQ(Bubbles().GetActiveBubbleGuest(), view);
    EXPECT_GT(view->GetBubbleWorldPos().y, at.y + 1) << "over the head";

    guest->ShowProgressBar(2, {});
    RunFrames(1);
    EXPECT_FALSE(view->gameObject().activeSelf()) << "hidden while the bar runs";
    TapWorld(view->GetBubbleWorldPos());
    EXPECT_EQ(clickBubbles, 0) << "a hidden bubble takes no tap";
    Seconds(2.2f);
    EXPECT_TRUE(view->gameObject().activeSelf()) << "back after the bar";

    std::vector<std::string> order;
    view->clickEvent.AddListener(eng::Delegate<>::Static("test.click", [&order, this] {
        order.push_back("click " + std::to_string(clickBubbles) + " praise " + std::to_string(int(Praise())));
    }));
    const eng::Ref<GuestBubbleView> held(view);
    game::EventMgr::Instance().clickBubble.AddListener(eng::Delegate<>::Static("test.order", [&order, held] {
        order.push_back(std::string("paid, bubble ") + (held && !held->isDestroyed() ? "still shown" : "gone") +
                        " praise " + std::to_string(int(Praise())));
    }));
    TapWorld(held->GetBubbleWorldPos());
    EXPECT_EQ(order, (std::vector<std::string>{"click 0 praise 40", "paid, bubble still shown praise 43"}));
    EXPECT_EQ(clickBubbles, 1);
    EXPECT_FLOAT_EQ(Praise(), 43);
    EXPECT_FALSE(held && held->gameObject().activeInHierarchy()) << "gone from the screen after the tap";
    EXPECT_EQ(Bubbles().GetActiveBubbleGuest(), nullptr);
    // (Guests of the opening burst may arrive meanwhile and carry their own.)
    const auto& carriers = Bubbles().Common().guestWithBubble;
    EXPECT_TRUE(std::none_of(carriers.begin(), carriers.end(),
                             [guest](const game::BubbleGuestRef& ref) { return ref.Is(guest); }))
        << "a tapped bubble no longer counts";
    TapWorld(at + eng::Vector3{0, 1.35f, 0});
    EXPECT_EQ(clickBubbles, 1);
}

// Bubbles come back from their pool: the next showing stands over its own guest with its own picture on the
// bubble layer, and a tap on it reaches no listener of the earlier showing.
TEST_F(GuestBubbleTest, AReusedBubbleShowsForItsNewGuestOnly) {
    EmptyPark();
    SetPraise(40);
    game::Guest* first = HeldGuest(ViewCentre(), GuestBubbleEnum::PraiseValue);
    GuestBubbleView* view = StartBubble(first);
    ASSERT_NE(view, nullptr);
    RunFrames(3);
    int earlier = 0;
    view->clickEvent.AddListener(eng::Delegate<>::Static("test.earlier", [&earlier] { ++earlier; }));
    view->SetSortingLayer("Top");
    const eng::Ref<GuestBubbleView> held(view);
    TapWorld(view->GetBubbleWorldPos());
    EXPECT_EQ(earlier, 1);
    EXPECT_FALSE(held && held->gameObject().activeInHierarchy());

    game::Guest* second = HeldGuest(ViewCentre() + eng::Vector3{1.2f, 0, 0}, GuestBubbleEnum::AirPlane);
    GuestBubbleView* again = StartBubble(second);
    ASSERT_NE(again, nullptr);
    EXPECT_EQ(again, held.Get()) << "the same instance, from the pool";
    RunFrames(3);
    EXPECT_EQ(again->guest(), second);
    EXPECT_EQ(again->transform().parent(), &second->transform());
    EXPECT_EQ(IconName(*again), "AirPlane");
    EXPECT_EQ(again->spriteRenderer->sortingLayerName, "GameSceneTop");
    TapWorld(again->GetBubbleWorldPos());
    EXPECT_EQ(earlier, 1) << "the earlier showing's listener is gone";
    EXPECT_EQ(clickBubbles, 2);
    EXPECT_EQ(first->gameObject().GetComponentInChildren<GuestBubbleView>(), nullptr);
}

// What a tap on each kind gives: a guest's line over its head for 5 s, 3 praise, or one collected bubble of the
// airplane or publicity event; the bubble is gone after the tap in every case.
TEST_F(GuestBubbleTest, EachKindPaysItsOwnRewardWhenTapped) {
    EmptyPark();
    struct Row {
        GuestBubbleEnum kind;
        bool words;
        float praise;
        int airplane, publicity;
    };
    const Row rows[] = {{GuestBubbleEnum::Word, true, 0, 0, 0},
                        {GuestBubbleEnum::PraiseValue, false, 3, 0, 0},
                        {GuestBubbleEnum::AirPlane, false, 0, 1, 0},
                        {GuestBubbleEnum::Publicity, false, 0, 0, 1}};
    std::set<std::string> lines;
    for (int k = 1; k <= 53; ++k)
        lines.insert(game::LocalizationMgr::Instance().GetTextString("GuestBubbleWord_Content" + std::to_string(k)));
    auto& airplane = game::AirplaneBubbleDataHandler::Instance();
    auto& publicity = game::PublicityBubbleDataHandler::Instance();
    for (const Row& row : rows) {
        SetPraise(40);
        const int airplaneBefore = airplane.GetTheBubbleNumOfAirplaneToday();
        const int publicityBefore = publicity.GetTheBubbleNumOfPublicityToday();
        game::Guest* guest = HeldGuest(ViewCentre(), row.kind);
        const eng::Ref<GuestBubbleView> view(StartBubble(guest));
        ASSERT_TRUE(view);
        TapWorld(view->GetBubbleWorldPos());
        EXPECT_FALSE(view && view->gameObject().activeInHierarchy()) << static_cast<int>(row.kind);
        EXPECT_FLOAT_EQ(Praise(), 40 + row.praise) << static_cast<int>(row.kind);
        EXPECT_EQ(airplane.GetTheBubbleNumOfAirplaneToday() - airplaneBefore, row.airplane);
        EXPECT_EQ(publicity.GetTheBubbleNumOfPublicityToday() - publicityBefore, row.publicity);
        RunFrames(3);
        auto* words = guest->gameObject().GetComponentInChildren<game::GuestBubbleWordView>();
        ASSERT_EQ(words != nullptr, row.words) << static_cast<int>(row.kind);
        if (words) {
            EXPECT_EQ(lines.count(words->text->text), 1u) << words->text->text;
            Seconds(4.8f);
            EXPECT_NE(guest->gameObject().GetComponentInChildren<game::GuestBubbleWordView>(), nullptr);
            Seconds(0.3f);
            EXPECT_EQ(guest->gameObject().GetComponentInChildren<game::GuestBubbleWordView>(), nullptr) << "after 5 s";
        }
        guest->RemoveGuestImmediately();
    }
    EXPECT_EQ(clickBubbles, 4);
}

// Guests are pooled: a bubble over a guest that leaves goes with it, reported to the dispatcher and without a reward;
// one that arrives after its guest left is destroyed at once.
TEST_F(GuestBubbleTest, ABubbleGoesWithItsGuestWithoutAReward) {
    EmptyPark();
    SetPraise(40);
    game::Guest* guest = HeldGuest(ViewCentre(), GuestBubbleEnum::AirPlane);
    const int collected = game::AirplaneBubbleDataHandler::Instance().GetTheBubbleNumOfAirplaneToday();
    const eng::Ref<GuestBubbleView> view(StartBubble(guest));
    ASSERT_TRUE(view);
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 1);
    guest->RemoveGuestImmediately();
    RunFrames(2);
    EXPECT_FALSE(view && view->gameObject().activeInHierarchy()) << "gone from the screen";
    EXPECT_EQ(Bubbles().GetActiveBubbleGuest(), nullptr);
    EXPECT_EQ(Bubbles().GetCurAirPlaneBubbleNum(), 0);
    EXPECT_EQ(clickBubbles, 0);
    EXPECT_FLOAT_EQ(Praise(), 40);
    EXPECT_EQ(game::AirplaneBubbleDataHandler::Instance().GetTheBubbleNumOfAirplaneToday(), collected);

    game::Guest* late = HeldGuest(ViewCentre(), GuestBubbleEnum::Word);
    Bubbles().StartGuestBubble(late, {});
    late->RemoveGuestImmediately();
    RunFrames(5);
    EXPECT_TRUE(Views().empty()) << "a bubble arriving after its guest left";
}

// In the running park a bubble guest shows its bubble once it has finished its first activity, and a player's tap
// on it collects it.
TEST_F(GuestBubbleTest, ASpawnedBubbleGuestShowsItsBubbleAfterItsFirstActivity) {
    SetPraise(40);
    GuestBubbleView* view = nullptr;
    ASSERT_TRUE(RunUntil([&view] {
        auto views = Views();
        view = views.empty() ? nullptr : views.front();
        return view != nullptr;
    }, 900)) << "no bubble in 15 minutes";
    game::Guest* guest = view->guest();
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(guest->guestData.guestType, game::GuestType::Bubble);
    EXPECT_EQ(view->guestBubbleType, guest->guestData.guestBubble);
    EXPECT_EQ(view->guestBubbleType, GuestBubbleEnum::PraiseValue) << "two stars";
    EXPECT_TRUE(guest->guestBehaviourMainCtrl->hasFinishFirstRandomEvent);
    const float before = Praise();
    RunUntil([view] { return view->gameObject().activeSelf(); }, 30);
    LookAt(view->GetBubbleWorldPos());
    const eng::Ref<GuestBubbleView> held(view);
    TapWorld(view->GetBubbleWorldPos());
    EXPECT_FALSE(held && held->gameObject().activeInHierarchy());
    EXPECT_EQ(clickBubbles, 1);
    EXPECT_NEAR(Praise(), before + 3, 0.5f);
}

// Each kind a guest can carry shows its own picture on the bubble's background (drawn in both languages to look at,
// with a guest's words beside them).
TEST_F(GuestBubbleTest, EachKindShowsItsOwnPicture) {
    EmptyPark();
    const eng::Vector3 centre = ViewCentre();
    LookAt(centre + eng::Vector3{0, 1, 0});
    const GuestBubbleEnum kinds[] = {GuestBubbleEnum::Word, GuestBubbleEnum::PraiseValue, GuestBubbleEnum::AirPlane,
                                     GuestBubbleEnum::Publicity};
    float x = -2.4f;
    for (GuestBubbleEnum kind : kinds) {
        GuestBubbleView* view = StartBubble(HeldGuest(centre + eng::Vector3{x, 0, 0}, kind));
        ASSERT_NE(view, nullptr);
        RunFrames(2);
        EXPECT_EQ(IconName(*view), GuestBubbleView::ImageName(kind));
        ASSERT_TRUE(view->spriteRenderer->sprite);
        EXPECT_FALSE(view->spriteRenderer->sprite->IsPlaceholder()) << IconName(*view);
        EXPECT_EQ(view->spriteRenderer->sortingOrder, view->BubbleTransform().gameObject().GetComponent<eng::SpriteRenderer>()->sortingOrder + 1);
        x += 1.2f;
    }
    game::Guest* talker = HeldGuest(centre + eng::Vector3{0, -2.2f, 0});
    for (auto [language, name] : {std::pair{game::LanguageEnum::cn, "cn"}, std::pair{game::LanguageEnum::en, "en"}}) {
        game::LocalizationMgr::Instance().SetLanguage(language);
        talker->ShowWordOverHead(game::LocalizationMgr::Instance().GetTextString("GuestBubbleWord_Content7"), 3);
        RunFrames(3);
        Shot(std::string("kinds-") + name);
        Seconds(3.2f);
    }
}

// The kinds' pictures are read at start-up and kept: a bubble has its kind's picture from the moment it shows, the
// kept one, and a pooled bubble shown again for another kind has that kind's at once.
TEST_F(GuestBubbleTest, ABubbleShowsTheKeptPictureOfItsKindAtOnce) {
    EmptyPark();
    const eng::Vector3 centre = ViewCentre();
    const GuestBubbleEnum kinds[] = {GuestBubbleEnum::Word, GuestBubbleEnum::PraiseValue, GuestBubbleEnum::AirPlane,
                                     GuestBubbleEnum::Publicity, GuestBubbleEnum::Word};
    std::set<GuestBubbleView*> used;
    for (GuestBubbleEnum kind : kinds) {
        const auto kept = game::TexMgr::Instance().KeptGuestBubbleImg(kind);
        ASSERT_TRUE(kept) << GuestBubbleView::ImageName(kind);
        EXPECT_FALSE(kept->IsPlaceholder()) << GuestBubbleView::ImageName(kind);
        GuestBubbleView* view = nullptr;
        Bubbles().StartGuestBubble(HeldGuest(centre, kind), [&view](game::IBubbleView* shown) {
            view = shown->BubbleViewComponent()->gameObject().GetComponent<GuestBubbleView>();
            EXPECT_EQ(view->spriteRenderer->sprite, game::TexMgr::Instance().KeptGuestBubbleImg(view->guestBubbleType));
        });
        RunUntil([&view] { return view != nullptr; }, 2);
        ASSERT_NE(view, nullptr);
        EXPECT_EQ(view->spriteRenderer->sprite, kept);
        RunFrames(2);
        EXPECT_EQ(IconName(*view), GuestBubbleView::ImageName(kind));
        used.insert(view);
        view->Remove();
    }
    EXPECT_LT(used.size(), std::size(kinds));  // the pool handed a bubble out again
}

}  // namespace
}  // namespace bubbles_test
