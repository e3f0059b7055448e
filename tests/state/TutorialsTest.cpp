/*
 * Checks how passed tutorials are recorded and saved, and which tutorials the handler offers. The
 * offers depend on the owned experience and on flags in the park record as they are at the time of
 * the call, so the tests change those by hand after Start() and ask again.
 */
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/records/StoragePathConfig.h"
#include "tests/state/StateTestSupport.h"

namespace {

using namespace game;
using state_test::StateTest;
namespace fs = std::filesystem;

using TutorialsTest = StateTest;

TEST_F(TutorialsTest, APassIsRecordedEachTimeAndSavedAtOnceWithTheWholeState) {
    Start();
    auto& tutorials = TutorialDataHandler::Instance();
    EXPECT_TRUE(UserDataHandler::Instance().IsFirstLogin());
    // The last key is passed twice on purpose: the saved list keeps both entries instead of
    // merging them.
    for (const char* key : {"Newer1", "Newer2", "Newer3", "airPlane", "airPlane"}) tutorials.RecordTutorialPass(key);
    EXPECT_FALSE(UserDataHandler::Instance().IsFirstLogin());
    // Three of the newer keys are not enough; the answer turns true once Newer4 is recorded below.
    EXPECT_FALSE(tutorials.CheckHasNewerTutorialPass());
    EXPECT_TRUE(tutorials.CheckHasAirPlaneTutorialPass());
    EXPECT_FALSE(tutorials.CheckHasTutorialPass("order"));
    EXPECT_NE(ReadBytes(StoragePathConfig::TUTORIAL_DATA_SAVE_PATH)
                  .find("[\"Newer1\",\"Newer2\",\"Newer3\",\"airPlane\",\"airPlane\"]"),
              std::string::npos);
    // No save is asked for in this test, so recording a pass wrote the gameplay file as well.
    EXPECT_TRUE(fs::exists(SavePath(StoragePathConfig::GAMEPLAY_DATA_SAVE_PATH)));
    tutorials.RecordTutorialPass("Newer4");
    EXPECT_TRUE(tutorials.CheckHasNewerTutorialPass());
}

TEST_F(TutorialsTest, TheBadBehaviourTutorialsFollowTheOwnedExperience) {
    Start();
    auto& items = ItemDataHandler::Instance();
    struct Case {
        int exp;
        bool hard;
        bool soft;
    };
    // At 60 both are due, at 120 the soft one no longer is, at 30 the hard one not yet. Going down
    // again at the end shows that no earlier answer sticks.
    for (Case c : {Case{60, true, true}, Case{120, true, false}, Case{30, false, true}}) {
        // Assigned rather than gained, so that the amount can also fall.
        items.GetOwnItemByItemId(BigNumItemData::EXP).num = c.exp;
        EXPECT_EQ(TutorialDataHandler::Instance().ShouldShowBadBehaviourHardTutorial(), c.hard) << c.exp;
        EXPECT_EQ(TutorialDataHandler::Instance().ShouldShowBadBehaviourSoftTutorial(), c.soft) << c.exp;
    }
    GamePlayDataHandler::Instance().Storage().isUnlockTreasureHunt = true;
    EXPECT_TRUE(TutorialDataHandler::Instance().ShouldShowTreasureHuntTutorial());
    EXPECT_FALSE(TutorialDataHandler::Instance().ShouldShowOrderTutorial());
}

}  // namespace
