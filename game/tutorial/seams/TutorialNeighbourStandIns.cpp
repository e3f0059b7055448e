/*
 * Stands in for the upgrade window, camera, zones and guests: a call logs a warning with the
 * neighbour's name and hands back null or a default value where a result is due. The focus
 * callbacks are not run, so no arrival is reported.
 */
#include "game/tutorial/seams/TutorialNeighbourStandIns.h"

#include "game/core/util/LogUtil.h"

namespace game {
namespace {

void NotWired(const char* what) { LogUtil::LogWarn(std::string("tutorial: ") + what + " is not wired yet"); }

}  // namespace

eng::Button* TutorialUpgradeWindowsStandIn::UpgradeButton() {
    NotWired("the upgrade button");
    return nullptr;
}

// The cell comes back default-constructed and no scrolling happens, whatever object id is asked
// for.
TutorialDeviceCell TutorialUpgradeWindowsStandIn::FirstDeviceCellAndScroll(eng::GameObject&, parkObjIdEnum) {
    NotWired("the upgrade window's device page");
    return {};
}

void TutorialCameraStandIn::LockCameraMove() { NotWired("the camera lock"); }
void TutorialCameraStandIn::ResumeCameraMove() { NotWired("the camera lock"); }
void TutorialCameraStandIn::FocusSlowlyByPos(eng::Vector3, std::function<void()>) { NotWired("the camera focus"); }
void TutorialCameraStandIn::FocusByPos(eng::Vector3, std::function<void()>) { NotWired("the camera focus"); }

// A default vector looks like an ordinary position to the caller; only the log line shows that no
// queue was asked.
eng::Vector3 TutorialZonesStandIn::GetQueueFirstPointForTutorial() {
    NotWired("the belt queue's head");
    return {};
}

void TutorialZonesStandIn::AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject&) {
    NotWired("the belt queue");
}

void TutorialGuestsStandIn::SetCanGenGuest(bool) { NotWired("the guest spawning switch"); }

eng::GameObject* TutorialGuestsStandIn::GenOneGuestByBehaviourForTutorial2() {
    NotWired("the tutorial guest generator");
    return nullptr;
}

eng::GameObject* TutorialNewer1GuestStandIn::GenGuest() {
    NotWired("the first tutorial's guest");
    return nullptr;
}

}  // namespace game
