/*
 * Drives the button group at the lower right of the main page through unlocks, taps and reveal
 * effects, and checks where buttons land, when the upper group opens and which windows come up.
 * The fixture boots the park from a save, then swaps in an effect service that keeps each reveal
 * pending until the test ends it. Tests set unlock flags in the park's storage first, then call
 * UpdateShow or invoke the unlock event, as setting a flag announces nothing. Slides, window
 * animations and queued reveals advance as frames run, so a check on them follows a Seconds or Tap
 * call.
 */
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/ui/settings/SettingWindow.h"
#include "game/startup/SeamWiring.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/MainPageAnalytics.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RedPointMgr.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "tests/mainpage/MainPageFixture.h"

namespace {

using game::RightBottomButtonType;
using Type = RightBottomButtonType;
using game::RedPoint;

// A reveal that holds the main page, as the effect service's does, until the test ends it.
class HeldReveals : public testutil::InstantMainPageEffects {
public:
    // What one reveal was given, plus whether the upper group was open at that moment; it is noted
    // during the call because the group may have moved by the time a test looks.
    struct Reveal {
        std::string name;
        eng::Vector2 target;
        bool groupWasOpen = false;
    };
    std::vector<Reveal> reveals;
    // Completions not run yet, oldest first. EndOldest removes entries here while reveals keeps
    // its whole history, so the indexes of the two lists drift apart.
    std::vector<Done> pending;
    bool canPlay = true;
    eng::GameObject* occupier = nullptr;

    bool PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite>, const std::string& name, eng::Vector2 target,
                                         Done complete) override {
        // A refusal leaves no trace: nothing is recorded, the page is not occupied and the
        // completion is dropped, so the caller has to recover from the false result alone.
        if (!canPlay) return false;
        reveals.push_back({name, target, game::RightBottomButtonMgr::instance->IsShowMoreButton()});
        // The page is occupied before this call returns, under the same object that EndOldest
        // later releases it with.
        game::EventMgr::Instance().occupyMainPage.Invoke(occupier);
        pending.push_back(complete);
        return true;
    }
    void EndOldest() {
        // Needs a pending reveal, since front() on an empty vector is undefined. The completion is
        // copied and taken off the list before it runs, because it may start the next reveal,
        // which appends to the same list.
        Done done = pending.front();
        pending.erase(pending.begin());
        // Released first, so the completion already finds the page free of this reveal.
        game::EventMgr::Instance().releaseOccupyMainPage.Invoke(occupier);
        done();
    }
};

class FunctionButtonsTest : public mainpage_test::MainPageTest {
protected:
    void SetUp() override {
        MainPageTest::SetUp();
        // The edit goes through the virtual EditSave, so a derived fixture can change the save
        // before the boot reads it.
        BootPark(kEnglish, false, [this](std::string& park) { EditSave(park); });
        mgr = game::RightBottomButtonMgr::instance;
        ASSERT_NE(mgr, nullptr);
        // Installed after the boot, so reveals starts empty and holds just what the test itself
        // sets off.
        effects = std::make_shared<HeldReveals>();
        effects->occupier = eng::GameObject::Create("RevealEffect");
        game::IMainPageEffects::Install(effects);
    }
    // Makes the given types the whole unlocked set: the three flags and the tutorial list are
    // cleared before the listed ones are set. {Order, Setting} thus leaves materials and the hunt
    // locked and puts the four Newer keys in the list, as settings hang on passed tutorials and
    // not on a flag. Other types are ignored, and the buttons do not change until UpdateShow runs.
    void Unlock(std::initializer_list<Type> types) {
        auto& park = game::GamePlayDataHandler::Instance().Storage();
        park.isUnlockOrderSystem = park.isUnlockMaterialSystem = park.isUnlockTreasureHunt = false;
        auto& passed = game::TutorialDataHandler::Instance().storage.passedTutorialKeyList;
        passed.clear();
        for (Type t : types) {
            if (t == Type::Order) park.isUnlockOrderSystem = true;
            if (t == Type::Material) park.isUnlockMaterialSystem = true;
            if (t == Type::TreasureHunt) park.isUnlockTreasureHunt = true;
            if (t == Type::Setting) passed = {"Newer1", "Newer2", "Newer3", "Newer4"};
        }
    }
    eng::RectTransform* Rect(Type type) {
        return dynamic_cast<eng::RectTransform*>(&mgr->GetBtnByType(type)->transform());
    }
    // Receives the JSON text of the park record; by default the save stays as it is.
    virtual void EditSave(std::string&) {}

    game::RightBottomButtonMgr* mgr = nullptr;
    std::shared_ptr<HeldReveals> effects;
};

// The same player before the hunt: its button (and dot) have never been shown.
class FunctionButtonsBeforeTheHuntTest : public FunctionButtonsTest {
protected:
    void EditSave(std::string& park) override {
        const std::string on = "\"isUnlockTreasureHunt\":true";
        // The text must match to the letter, without a space after the colon. If it is not found,
        // replace throws std::out_of_range, so the test fails and does not run with the hunt still
        // unlocked.
        park.replace(park.find(on), on.size(), "\"isUnlockTreasureHunt\":false");
    }
};

TEST_F(FunctionButtonsTest, OnlyTheSettingsButtonStandsAloneInTheSlot) {
    Unlock({Type::Setting});
    mgr->UpdateShow();
    EXPECT_EQ(mgr->GetBtnByType(Type::Setting)->transform().parent(), &mgr->bottomPart->transform());
    EXPECT_FALSE(mgr->moreFunctionButtonPart->gameObject().activeSelf());
    EXPECT_FALSE(mgr->bottomPartBottomImgMore->gameObject().activeSelf());
    EXPECT_FALSE(mgr->bottomPartBottomImgOne->gameObject().activeSelf());
    EXPECT_EQ(mgr->UpperButtonCount(), 0);
}

TEST_F(FunctionButtonsTest, FurtherButtonsStackInTheClosedUpperGroup) {
    // Order takes the bottom slot and the other two go to the upper group at steps of 100: y 50,
    // then 150. The more button's part follows at 220, which is 70 above the last button.
    Unlock({Type::Order, Type::Material, Type::TreasureHunt});
    mgr->UpdateShow();
    EXPECT_EQ(mgr->GetBtnByType(Type::Order)->transform().parent(), &mgr->bottomPart->transform());
    EXPECT_TRUE(mainpage_test::Near(Rect(Type::Material)->anchoredPosition(), {0, 50}));
    EXPECT_TRUE(mainpage_test::Near(Rect(Type::TreasureHunt)->anchoredPosition(), {0, 150}));
    EXPECT_TRUE(mainpage_test::Near(mgr->moreFunctionButtonPart->anchoredPosition(), {0, 220}));
    EXPECT_FLOAT_EQ(mgr->upperPartContent->rect().height, 265);
    // The closed offset grows with the number of upper buttons: two give -2 * 100 + 10 = -190.
    EXPECT_FLOAT_EQ(mgr->upperPartContent->localPosition().y, -190);
    EXPECT_FALSE(mgr->IsShowMoreButton());
    // The hunt's flight ends where it stands once the group has slid out.
    const eng::Vector3 huntNow = mgr->windowMgrTransform->InverseTransformPoint(Rect(Type::TreasureHunt)->position());
    const eng::Vector2 target = mgr->GetPositionOfButton(Type::TreasureHunt);
    // The content stands at -190 while closed and at 0 when open, so the target lies 190 above the
    // button's present place. Both points are in the window manager's space, which makes the
    // difference comparable.
    EXPECT_NEAR(target.y - huntNow.y, 190, 1e-3);
    EXPECT_NEAR(target.x, huntNow.x, 1e-3);
    EXPECT_FALSE(mgr->GetBtnByType(Type::Research)->gameObject().activeSelf()) << "research never shows";
}

TEST_F(FunctionButtonsTest, TheMoreButtonSlidesTheGroupOutAndBack) {
    // No Unlock call here: the save's own four upper buttons are in the group, hence the closed
    // offset of -390 further down.
    Tap(*Page("RightBottomButtons/UpperMask/UpperPartContent/MoreButtonPart/MoreButton"));
    Seconds(0.6f);
    EXPECT_TRUE(mgr->IsShowMoreButton());
    EXPECT_NEAR(mgr->upperPartContent->localPosition().y, 0, 1e-3);
    EXPECT_FLOAT_EQ(mgr->moreFunctionButton->transform().localScale().x, 1);
    Tap(*Page("RightBottomButtons/UpperMask/UpperPartContent/MoreButtonPart/MoreButton"));
    Seconds(0.6f);
    EXPECT_FALSE(mgr->IsShowMoreButton());
    EXPECT_NEAR(mgr->upperPartContent->localPosition().y, -4 * 100 + 10, 1e-3);
    bool called = false;
    // The group has just been closed, so the callback has to wait. The wait is bracketed: not
    // called after 0.9 s, called by 1.1 s.
    mgr->ShowBtnGroupForTutorial([&called] { called = true; });
    Seconds(0.9f);
    EXPECT_FALSE(called);
    Seconds(0.2f);
    EXPECT_TRUE(called) << "1 s after opening a closed group";
    // Reset, so that the next check can only pass if the second call runs its callback itself; no
    // frame runs in between.
    called = false;
    mgr->ShowBtnGroupForTutorial([&called] { called = true; });
    EXPECT_TRUE(called) << "at once on an open group";
}

TEST_F(FunctionButtonsTest, AnUnlockDuringAWindowRevealsAfterItClosesAndRevealsRunInTurn) {
    // Materials and the hunt start locked, so that both can be unlocked while the window is open.
    Unlock({Type::Order, Type::Setting});
    mgr->UpdateShow();
    game::WindowBase* window = nullptr;
    // The window arrives through the callback, so frames must run before the pointer is checked.
    game::WindowMgr::instance->ShowAsync<game::WindowBase>(game::WindowPrefabKeyEnum::testWindow,
                                                          [&window](game::WindowBase* w) { window = w; });
    Seconds(1);
    ASSERT_NE(window, nullptr);
    // Each flag is set before its event is invoked, so a listener that reads the storage finds the
    // feature unlocked. The hunt is announced first and must also be revealed first.
    game::GamePlayDataHandler::Instance().Storage().isUnlockTreasureHunt = true;
    game::EventMgr::Instance().unlockTreasureHunt.Invoke();
    game::GamePlayDataHandler::Instance().Storage().isUnlockMaterialSystem = true;
    game::EventMgr::Instance().unlockMaterialSystemEvent.Invoke();
    Seconds(1);
    EXPECT_TRUE(effects->reveals.empty()) << "the window holds the page";
    window->Close();
    Seconds(2);
    ASSERT_EQ(effects->reveals.size(), 1u);
    EXPECT_EQ(effects->reveals[0].name, "New feature: Treasure Hunt");
    EXPECT_TRUE(effects->reveals[0].groupWasOpen) << "the group opens before the flight";
    EXPECT_FALSE(mgr->gameObject().activeSelf()) << "hidden while the picture flies";
    // The first reveal has not been ended, so however long the page runs, the materials must stay
    // queued.
    Seconds(2);
    EXPECT_EQ(effects->reveals.size(), 1u) << "the second reveal waits for the first";
    effects->EndOldest();
    EXPECT_TRUE(mgr->gameObject().activeSelf());
    Seconds(1);

    ASSERT_EQ(effects->reveals.size(), 2u);
    EXPECT_EQ(effects->reveals[1].name, "New feature: Materials");
    // The flight ends where the button stands now that the group is open.
    const eng::Vector3 standing = mgr->windowMgrTransform->InverseTransformPoint(Rect(Type::Material)->position());
    EXPECT_TRUE(mainpage_test::Near(effects->reveals[1].target, {standing.x, standing.y}));
    // Ends the second reveal too, so the page is not left occupied when the test finishes.
    effects->EndOldest();
}

TEST_F(FunctionButtonsTest, ARevealThatCannotPlayShowsTheGroupAndFreesThePage) {
    // With the refusal no completion will ever arrive, so the manager has to bring its hidden
    // group back by itself.
    effects->canPlay = false;
    game::EventMgr::Instance().unlockOrderSystemEvent.Invoke();
    Seconds(1);
    EXPECT_TRUE(mgr->gameObject().activeSelf());
    EXPECT_TRUE(logs.Contains("the reveal effect cannot play"));
}

TEST_F(FunctionButtonsTest, TapsOpenTheirWindowsAndReportTheirAnalytics) {
    int orders = 0, boosts = 0;
    // The handlers refer to two locals of this test, so nothing may call them after it returns;
    // WireSeams runs below once the last counted tap is done.
    game::MainPageAnalytics::Install({[&orders] { ++orders; }, [&boosts] { ++boosts; }, nullptr, nullptr});
    Tap(*Page("ResidentAdButton"));
    // The boost button opens the boost window; it is closed again so the next buttons can be reached.
    Seconds(0.6f);
    // Stops the test here if no window opened, since back() on an empty list is undefined.
    ASSERT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), 1);
    game::WindowMgr::instance->showingWindowList.back()->GetComponent<game::WindowBase>()->Close();
    Seconds(0.5f);
    Tap(*Page("RightBottomButtons/UpperMask/UpperPartContent/MoreButtonPart/MoreButton"));
    Seconds(0.6f);
    Tap(*Page("RightBottomButtons/UpperMask/UpperPartContent/SettingButton"));
    Seconds(0.6f);
    eng::Transform* layer = game::WindowMgr::instance->layer1.Get();
    // Checked before the subtraction below, which would wrap around on an unsigned count of zero.
    // The last child is the window opened latest.
    ASSERT_GT(layer->childCount(), 0u);
    auto* settings = layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<game::SettingWindow>();
    ASSERT_NE(settings, nullptr) << "the settings window opened";
    settings->Close();
    Seconds(0.5f);
    // Last: the order board has its template and covers the page once it opens.
    const int shownBefore = game::WindowMgr::instance->GetCurShowingWindowNum();
    Tap(*Page("RightBottomButtons/BottomPart/OrderButton"));
    Seconds(0.2f);
    game::WireSeams();
    EXPECT_EQ(orders, 1);
    EXPECT_EQ(boosts, 1);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), shownBefore + 1) << "OrderSystemWindow";
    EXPECT_TRUE(logs.Contains("ResidentAdWindow")) << "no template yet";
    // The board opened from the page is bound as when the office opens it: its exit button closes it.
    auto* board = layer->GetChild(layer->childCount() - 1)->gameObject().GetComponent<game::OrderSystemWindow>();
    ASSERT_NE(board, nullptr);
    ASSERT_TRUE(board->exitBtn);
    // Lets the board finish opening before its exit button is tapped.
    Seconds(0.6f);
    Tap(board->exitBtn->gameObject());
    Seconds(0.6f);
    EXPECT_EQ(game::WindowMgr::instance->GetCurShowingWindowNum(), shownBefore) << "the board closed by its exit";
}

TEST_F(FunctionButtonsBeforeTheHuntTest, ADotFirstShownByARevealStillLightsTheMoreButton) {
    auto& dots = game::RedPointMgr::Instance();
    // The save was edited to a locked hunt, so this dot does not exist yet and must be created by
    // the reveal.
    EXPECT_EQ(dots.FindRedPointByRedPointPos(game::RedPointPos::HaveFreeTreasureHuntTimes), nullptr);
    game::GamePlayDataHandler::Instance().Storage().isUnlockTreasureHunt = true;
    game::EventMgr::Instance().unlockTreasureHunt.Invoke();
    Seconds(1);
    ASSERT_EQ(effects->reveals.size(), 1u);
    effects->EndOldest();
    Seconds(0.5f);
    RedPoint* hunt = dots.FindRedPointByRedPointPos(game::RedPointPos::HaveFreeTreasureHuntTimes);
    ASSERT_NE(hunt, nullptr);
    // The link to the parent is what carries the light upwards: with the hunt's dot showing, the
    // more button's dot has to show as well.
    EXPECT_EQ(hunt->fatherPointPos, game::RedPointPos::MainPageMoreButton);
    EXPECT_TRUE(hunt->IsShowNow());
    EXPECT_TRUE(dots.FindRedPointByRedPointPos(game::RedPointPos::MainPageMoreButton)->IsShowNow());
}

}  // namespace
