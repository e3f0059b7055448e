#include "game/tutorial/TutorialMgr.h"

#include "game/core/util/LogUtil.h"
#include "game/state/handlers/TutorialDataHandler.h"

namespace game {

bool TutorialMgr::TryStartNewerTutorial(Action complete) {
    for (const char* key : kNewerTutorials) {
        if (TutorialDataHandler::Instance().CheckHasTutorialPass(key)) continue;
        StartTutorial(key, std::move(complete));
        return true;
    }
    if (complete) complete();
    return false;
}

void TutorialMgr::TryContinueTutorial(Action continueTutorialComplete) {
    if (TutorialDataHandler::Instance().ShouldShowTreasureHuntTutorial()) {
        StartTutorial("treasureHunt", std::move(continueTutorialComplete));
        return;
    }
    if (continueTutorialComplete) continueTutorialComplete();
}

void TutorialMgr::StartTutorial(const std::string& key, Action complete) {
    pendingComplete_ = std::move(complete);
    LogUtil::LogWarn("tutorial " + key + " is due but not available yet");
}

}  // namespace game
