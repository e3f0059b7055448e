#include "game/tutorial/TutorialCtrlBase.h"

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

void TutorialCtrlBase::StartTutorial(Action) {
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
}

void TutorialCtrlBase::Complete() {
    TutorialMgr* mgr = TutorialMgr::instance;
    if (mgr) mgr->TutorialComplete(*this);
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    if (mgr) mgr->StartWaitingTutorial();
}

void TutorialCtrlBase::LogTutorialEvent(const std::string& name) { TutorialSeams::Reports().LogTutorialEvent(name); }

}  // namespace game
