/*
 * Follows the park rating from the first level's window through the raise to level 2, and checks
 * how unmet conditions are framed and met ones drawn. OpenRating fills the window from the data
 * handler's current dto, and Counts, BubbleShown and ShownWindows read back the rows, the top
 * bar's bubble and the windows on show. Setting experience drives both the conditions and, through
 * a watcher on the experience event, the bubble. That watcher must be subscribed only once, which
 * the last test checks.
 */
#include <gtest/gtest.h>

#include "engine/ui/RectTransform.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/ui/EvaluationSystemMgr.h"
#include "game/ui/TopBar.h"
#include "game/ui/upgrade/EvaluationSystemMaxLevelWindow.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "game/ui/windows/UnlockNewGuestWindow.h"
#include "tests/upgrade/UpgradeTestFixture.h"

namespace {

using game::EvaluationConditionDto;
using game::EvaluationConditionEnum;
using game::EvaluationSystemCondition;
using game::EvaluationSystemWindow;

class ParkRatingTest : public upgrade_test::UpgradeTest {
protected:
    // The callback may be handed null, so Init is guarded and the null goes on to the test's
    // assert. The window has no rating data until Init gives it the dto.
    EvaluationSystemWindow* OpenRating() {
        EvaluationSystemWindow* opened = nullptr;
        game::WindowMgr::instance->ShowAsync<EvaluationSystemWindow>(
            game::WindowPrefabKeyEnum::evaluationSystemWindow, [&opened](EvaluationSystemWindow* w) {
                opened = w;
                if (w) w->Init(game::EvaluationSystemDataHandler::Intstance().GetEvaluationSystemDto());
            });
        Seconds(0.6f);
        return opened;
    }
    // The texts keep their colour tags, so comparing them checks the colour as well. Hidden rows
    // are left out, so the size is the number of conditions the level asks for.
    static std::vector<std::string> Counts(EvaluationSystemWindow& w) {
        std::vector<std::string> counts;
        for (auto& row : w.conditions)
            if (row->gameObject().activeSelf()) counts.push_back(Text(row->conditionCountTxt));
        return counts;
    }
    // Also false when there is no bar or no bubble, so a false alone does not prove that the
    // bubble is hidden.
    static bool BubbleShown() {
        game::TopBar* bar = game::TopBar::instance;
        return bar && bar->canUpgradeBubbleObj && bar->canUpgradeBubbleObj->activeSelf();
    }
    // Matches a part of the name, so an object whose name carries more than the window's still
    // counts. Empty entries in the list are skipped.
    static int ShownWindows(const char* name) {
        int n = 0;
        for (auto& shown : game::WindowMgr::instance->showingWindowList)
            if (shown && shown->name().find(name) != std::string::npos) ++n;
        return n;
    }
};

TEST_F(ParkRatingTest, TheFirstLevelShowsWhatTheNextOneAsksAndGrants) {
    EvaluationSystemWindow* w = OpenRating();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Text(w->perLevelTxt), "Snow Rookie");
    EXPECT_EQ(Text(w->perPeopleNumTxt), "10");
    EXPECT_EQ(Text(w->perEarningsTxt), "44/min");
    EXPECT_EQ(Text(w->larLevelTxt), Localised("rating_name_2"));
    EXPECT_EQ(Counts(*w), (std::vector<std::string>{"<color=#FF6C4A>21</color>/60"}));
    EXPECT_FALSE(Shown(w->canJoinBtn));
    EXPECT_TRUE(Shown(w->notJoinBtn));
    // The raise in the next test pays out these two awards: 500 coins and the introduction of the
    // new guest.
    EXPECT_EQ(Text(w->awards[0]->numTxt), "500");
    EXPECT_EQ(Text(w->awards[1]->numTxt), Localised("UI_EvaluationSystem_NewGuest"));
    EXPECT_FALSE(Shown(w->lines[0])) << "one condition: no separator";

    // Explaining frames the unmet row for 2 s, then puts it back.
    ASSERT_TRUE(TapRef(w->notJoinBtn));
    auto* mask = w->canNotUpgradeMask.Get();
    ASSERT_TRUE(mask->gameObject().activeSelf());
    // The row itself is moved under the mask's first frame, not copied, so its parent tells
    // whether it is framed. After 2.2 s, just past the 2 s, it must be back under
    // conditionsParent.
    EXPECT_EQ(&w->conditions[0]->transform().parent()->gameObject(), &mask->bgs[0]->gameObject());
    Seconds(2.2f);
    EXPECT_FALSE(mask->gameObject().activeSelf());
    EXPECT_EQ(w->conditions[0]->transform().parent(), w->conditionsParent.Get());
}

TEST_F(ParkRatingTest, AtSixtyExperienceTheBubbleLightsAndTheRaisePaysAndIntroducesTheGuest) {
    // The scene's top bar has no bubble yet: one is given to it, hidden.
    eng::GameObject* bubble = eng::GameObject::Create("CanUpgradeBubble");
    // Hidden to begin with, so that only the watcher can be what lights it.
    bubble->SetActive(false);
    ASSERT_NE(game::TopBar::instance, nullptr);
    game::TopBar::instance->canUpgradeBubbleObj = eng::Ref<eng::GameObject>(bubble);
    // A player who has had the rating's and the misbehaviours' introductions: reaching 60 brings no tutorial over
    // the window.
    game::TutorialDataHandler::Instance().RecordTutorialPass("evaluation");
    game::TutorialDataHandler::Instance().RecordTutorialPass("badBehaviour");
    // 59 and 60 lie on either side of the need: a value equal to it already counts as met.
    SetExp(59);
    EXPECT_FALSE(BubbleShown());
    SetExp(60);
    EXPECT_TRUE(BubbleShown()) << "the watcher follows experience";
    // Read just before the raise, so the difference below is what the raise pays.
    const double coins = Coins();
    EvaluationSystemWindow* w = OpenRating();
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(Shown(w->canJoinBtn));
    const eng::Ref<eng::Button> join = w->canJoinBtn;  // the button goes with the window
    ASSERT_TRUE(TapRef(join));
    // A second tap at once must not raise or pay again: level 2, not 3, and 500 coins, not 1000,
    // show that one tap counted.
    TapRef(join);
    EXPECT_EQ(game::EvaluationSystemDataHandler::Intstance().GetEvaluationSystemLevel(), 2);
    EXPECT_EQ(Coins() - coins, 500);
    EXPECT_TRUE(RunUntil([] { return ShownWindows("UnlockNewGuestWindow") == 1; }, 8))
        << "the new guest follows the effect";

    // Level 2: experience 60/150 and hot sales 0/1, both unmet: one frame of two rows.
    while (game::WindowMgr::instance->GetCurShowingWindowNum() > 0) {
        // Takes the last window of the list and runs two frames so that it can leave the list
        // before the loop counts again.
        game::WindowMgr::instance->showingWindowList.back()->GetComponent<game::WindowBase>()->Remove();
        RunFrames(2);
    }
    w = OpenRating();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(Counts(*w), (std::vector<std::string>{"<color=#FF6C4A>60</color>/150", "<color=#FF6C4A>0</color>/1"}));
    ASSERT_TRUE(TapRef(w->notJoinBtn));
    auto* mask = w->canNotUpgradeMask.Get();
    auto& frame = static_cast<eng::RectTransform&>(mask->bgs[0]->transform());
    // The numbers fit rows 50 apart: a frame round two rows is 100 high, and it sits halfway
    // between rows 0 and 1, 25 below the place for the first row alone.
    EXPECT_FLOAT_EQ(frame.anchoredPosition().y, mask->OnePosY - 25);
    EXPECT_FLOAT_EQ(frame.sizeDelta().y, 100);
    // Neighbouring unmet rows share a frame, so the second one is not needed.
    EXPECT_FALSE(mask->bgs[1]->gameObject().activeSelf());
    auto& line = static_cast<eng::RectTransform&>(mask->lines[0]->transform());
    // The separator moves into the frame along with its rows; height 0 puts it midway between the
    // two.
    EXPECT_EQ(line.parent(), &frame);
    EXPECT_FLOAT_EQ(line.anchoredPosition().y, 0);
}

TEST_F(ParkRatingTest, UnmetRowsGroupByRunsAndMetOnesShowTheCompleteColour) {
    EvaluationSystemWindow* w = OpenRating();
    ASSERT_NE(w, nullptr);
    // Five rows of data: met, unmet, unmet, met, unmet.
    std::vector<EvaluationSystemCondition*> rows;
    std::vector<eng::GameObject*> made;
    for (int i = 0; i < 5; ++i) {
        eng::GameObject* object = eng::GameObject::Create("Row");
        made.push_back(object);
        auto* row = object->AddComponent<EvaluationSystemCondition>();
        EvaluationConditionDto dto;
        dto.conditionEnum = EvaluationConditionEnum::Exp;
        dto.needValue = 10;
        // Rows 0 and 3 have 10 of 10 and are met; rows 1, 2 and 4 have 3 of 10.
        dto.nowValue = (i == 0 || i == 3) ? 10 : 3;
        dto.isFinished = dto.nowValue >= dto.needValue;
        row->Init(dto);
        rows.push_back(row);
    }
    auto groups = EvaluationSystemWindow::UnmetGroups(rows);
    // A met row ends a run: rows 1 and 2 form one group and row 4 another. Each group is keyed by
    // row index, so its first key is the row where the run starts.
    ASSERT_EQ(groups.size(), 2u);
    EXPECT_EQ(groups[0].size(), 2u);
    EXPECT_EQ(groups[0].begin()->first, 1);
    EXPECT_EQ(groups[1].size(), 1u);
    EXPECT_EQ(groups[1].begin()->first, 4);
    // A condition with now equal to need counts as met: drawn in the complete colour, with its mark.
    EvaluationConditionDto met;
    met.conditionEnum = EvaluationConditionEnum::Exp;
    met.needValue = met.nowValue = 10;
    met.isFinished = true;
    EvaluationSystemCondition& shown = *w->conditions[0];
    shown.Init(met);
    // A met condition colours the whole count, while an unmet one colours only the number owned,
    // as in 21/60 above.
    EXPECT_EQ(Text(shown.conditionCountTxt), "<color=#7AB822>10/10</color>");
    EXPECT_EQ(Text(shown.conditionTitleTxt), "<color=#7AB822>" + Localised("UI_EvaluationSystem_Condition1") + "</color>");
    EXPECT_TRUE(Shown(shown.completeTarget));
    // A frame round rows 1 and 2 sits halfway between them, one and a half rows of 50 below the
    // first: 75.
    EXPECT_FLOAT_EQ(w->canNotUpgradeMask->FrameY(1, 2), w->canNotUpgradeMask->OnePosY - 75);
    // The rows were made outside the window and do not go with it, so they are destroyed here.
    for (auto* object : made) eng::Object::Destroy(object);
}

TEST_F(ParkRatingTest, TheWatcherSubscribesOncePerRun) {
    auto& mgr = game::EvaluationSystemMgr::Instance();
    // The count is taken after the boot, so it already includes the watcher. A repeated Init that
    // subscribed again would make it grow and have the watcher run more than once per change.
    const size_t before = game::EventMgr::Instance().expChange.size();
    mgr.Init();
    mgr.Init();
    EXPECT_EQ(game::EventMgr::Instance().expChange.size(), before) << "the start-up already subscribed it";
}

}  // namespace
