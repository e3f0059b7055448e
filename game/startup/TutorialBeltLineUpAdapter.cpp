/*
 * Gives the belt tutorial control of the first beginner belt and lets it fill the line with
 * made-up guests. AddMockGuestAtSlot creates a guest, puts its walking controller in the line and
 * returns a handle, which RemoveMockGuest later takes to undo both steps. The line is looked up
 * again on each use, and without it counts read as 0 and additions return an empty handle.
 */
#include "game/startup/TutorialBeltLineUpAdapter.h"

#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/startup/tutorialguests/GuestTutorialQuickUpdateBehaviourCtrl.h"

namespace game {
namespace {

CommonObjLineUpMgr* Line() {
    return SkiLowZoneMgr::instance ? SkiLowZoneMgr::instance->GetFirstBeltLineUpForTutorial() : nullptr;
}

}  // namespace

int TutorialBeltLineUpAdapter::GetMaxLineUpPeopleNum() {
    CommonObjLineUpMgr* line = Line();
    return line ? line->GetMaxLineUpPeopleNum() : 0;
}

int TutorialBeltLineUpAdapter::GetLinUpPeopleNum() {
    CommonObjLineUpMgr* line = Line();
    return line ? line->GetLinUpPeopleNum() : 0;
}

TutorialMockGuest TutorialBeltLineUpAdapter::AddMockGuestAtSlot(int slot) {
    CommonObjLineUpMgr* line = Line();
    // Slots count from 0: with a maximum of 5, slots 0 to 4 pass and 5 is refused.
    if (!line || slot < 0 || slot >= line->GetMaxLineUpPeopleNum() || !GuestGenMgr::instance) return {};
    Guest* guest = GuestGenMgr::instance->GenOneGuestForQuickUpgradeTutorial(line->GetLineUpPosByIndex(slot));
    GuestBehaviourMainCtrl* runner = guest ? guest->guestBehaviourMainCtrl.get() : nullptr;
    // The cast below is unchecked, so the guest must already be in the tutorial behaviour here.
    if (!runner || runner->curBehaviour != GuestBehaviorEnum::TutorialUpgrade) {
        LogUtil::LogErr("tutorial: the belt tutorial's guest has no 504 step");
        return {};
    }
    auto walker = std::static_pointer_cast<GuestTutorialQuickUpdateBehaviourCtrl>(runner->GetCurCtrl()->shared_from_this());
    line->AddObj(walker.get());
    // The type is erased to void for the caller; RemoveMockGuest must cast back to exactly this
    // controller type.
    return std::shared_ptr<void>(walker);
}

void TutorialBeltLineUpAdapter::RemoveMockGuest(const TutorialMockGuest& guest) {
    auto walker = std::static_pointer_cast<GuestTutorialQuickUpdateBehaviourCtrl>(guest.lock());
    // A handle whose walker is gone locks to null, so removing it again does nothing.
    if (!walker) return;
    // Out of the line first, so the guest's removal moves nobody up.
    if (CommonObjLineUpMgr* line = Line()) line->RemoveObj(walker.get());
    // The guest is reached through the walker, so the walker must still be alive.
    if (walker->Alive()) walker->guest()->RemoveGuestImmediately();
}

void TutorialBeltLineUpAdapter::PauseBeltForTutorial() {
    if (SkiLowZoneMgr::instance) SkiLowZoneMgr::instance->PauseBeltForTutorial();
}

void TutorialBeltLineUpAdapter::ResumeBeltForTutorial() {
    if (SkiLowZoneMgr::instance) SkiLowZoneMgr::instance->ResumeBeltForTutorial();
}

void TutorialBeltLineUpAdapter::HighLightAllGuestInQueue() {
    if (SkiLowZoneMgr::instance) SkiLowZoneMgr::instance->HighLightAllGuestInQueue();
}

void TutorialBeltLineUpAdapter::ResumeAllGuestInQueueHighLight() {
    if (SkiLowZoneMgr::instance) SkiLowZoneMgr::instance->ResumeAllGuestInQueueHighLight();
}

}  // namespace game
