/*
 * Serves as the shared fallback for many tutorial interfaces: one object answers their calls, logs
 * an error naming the neighbour and returns false, zero, null or a default value. Because the
 * interfaces meet in one class, methods with the same name are told apart by their parameters or
 * by const. No tutorial state is stored here, so the calls can come in any order. Callbacks are
 * dropped, except the one for the flying task picture, which runs at once.
 */
#include "game/tutorial/seams/TutorialUnwired.h"

#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// Takes the whole noun phrase, so "the mascot" is logged as "tutorial: the mascot is not wired".
// Being a free function, it can be called from the const methods as well.
void Unwired(const char* what) { LogUtil::LogErr(std::string("tutorial: ") + what + " is not wired"); }

}  // namespace

// The event name goes into the text: "step1" gives "the analytics (step1)". The temporary string
// lives until the full call ends, so the pointer from c_str stays valid inside Unwired.
void TutorialUnwired::LogTutorialEvent(const std::string& name) { Unwired(("the analytics (" + name + ")").c_str()); }
void TutorialUnwired::ReportStartTutorial() { Unwired("the publisher SDK"); }
// The key is reported and the id is left out.
void TutorialUnwired::ReportCompleteTutorial(int, const std::string& key) {
    Unwired(("the publisher SDK (" + key + ")").c_str());
}
// The tag number is dropped, so different tags give the same line.
void TutorialUnwired::DebugTag(int) { Unwired("the analytics"); }
void TutorialUnwired::LogTutorialMascotCantPassEvent() { Unwired("the analytics"); }
void TutorialUnwired::LogTutorial4Touch() { Unwired("the analytics"); }

eng::Vector2 TutorialUnwired::WorldToLocalPos(eng::Vector3) const {
    Unwired("the main page's space");
    return {};
}
// Zero is not a usable height: a caller that divides by it must check first.
float TutorialUnwired::ScreenHeight() const {
    Unwired("the main page's space");
    return 0;
}
void TutorialUnwired::FitWordBoard(eng::GameObject&) { Unwired("the word board's fitter"); }

eng::Button* TutorialUnwired::UpgradeButton() {
    Unwired("the upgrade button");
    return nullptr;
}
// Asking is logged too, so a test repeated for several windows repeats the error.
bool TutorialUnwired::IsUpgradeWindow(eng::GameObject&) {
    Unwired("the upgrade window");
    return false;
}
TutorialDeviceCell TutorialUnwired::FirstDeviceCellAndScroll(eng::GameObject&, parkObjIdEnum) {
    Unwired("the upgrade window's device page");
    return {};
}
bool TutorialUnwired::IsDeviceDetailWindow(eng::GameObject&) {
    Unwired("the device detail window");
    return false;
}
eng::Button* TutorialUnwired::DetailUpgradeButton(eng::GameObject&) {
    Unwired("the device detail window");
    return nullptr;
}
eng::Button* TutorialUnwired::GetSelectZoneTagBtnForTutorial(eng::GameObject&) {
    Unwired("the upgrade window's zone tab");
    return nullptr;
}
eng::Button* TutorialUnwired::GetUnlockSkiLowZoneBtnForTutorial(eng::GameObject&) {
    Unwired("the upgrade window's zone page");
    return nullptr;
}
bool TutorialUnwired::IsZoneCongratulationWindow(eng::GameObject&) {
    Unwired("the zone congratulation window");
    return false;
}

void TutorialUnwired::LockCameraMove() { Unwired("the camera lock"); }
void TutorialUnwired::ResumeCameraMove() { Unwired("the camera lock"); }
void TutorialUnwired::SetPos(eng::Vector3) { Unwired("the camera"); }
// The callback is unnamed and not run, so an arrival is not signalled.
void TutorialUnwired::FocusSlowlyByPos(eng::Vector3, std::function<void()>) { Unwired("the camera focus"); }
void TutorialUnwired::LockCameraAtSth(eng::GameObject&) { Unwired("the camera focus"); }
void TutorialUnwired::ResumeCameraLocking() { Unwired("the camera focus"); }
void TutorialUnwired::FocusByParkObjId(int, std::function<void()>) { Unwired("the camera focus"); }
void TutorialUnwired::FocusByPos(eng::Vector3, TutorialFocusLevel, std::function<void()>) {
    Unwired("the camera focus");
}
void TutorialUnwired::FocusBigByPos(eng::Vector3) { Unwired("the camera focus"); }
// False tells the caller that its callback was not bound.
bool TutorialUnwired::BindCameraFocusCompleteEvent(std::function<void()>) {
    Unwired("the camera focus");
    return false;
}
eng::Vector3 TutorialUnwired::CameraPosition() {
    Unwired("the camera");
    return {};
}
// Passing this zero back to TransitionOrzSize has no effect, since that method ignores its
// argument.
float TutorialUnwired::GetCurOrzSize() {
    Unwired("the camera");
    return 0;
}
void TutorialUnwired::TransitionOrzSize(float) { Unwired("the camera"); }

eng::Vector3 TutorialUnwired::GetQueueFirstPointForTutorial() {
    Unwired("the belt queue's head");
    return {};
}
void TutorialUnwired::AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject&) { Unwired("the belt queue"); }
void TutorialUnwired::SetGateMachineSortingLayerForTutorial() { Unwired("the ticket gate"); }
void TutorialUnwired::ResumeGateMachineSortingLayerForTutorial() { Unwired("the ticket gate"); }
void TutorialUnwired::SetLeaseSortingOrderLayerForTutorial() { Unwired("the rental"); }
void TutorialUnwired::ResumeLeaseSortingOrderLayerForTutorial() { Unwired("the rental"); }

void TutorialUnwired::SetCanGenGuest(bool) { Unwired("the guest spawning switch"); }
// Null means no guest was made; the guest methods below take references, so a caller must check
// before dereferencing.
eng::GameObject* TutorialUnwired::GenOneGuestByBehaviourForTutorial2() {
    Unwired("the tutorial guest generator");
    return nullptr;
}
void TutorialUnwired::UpdateFacing(eng::GameObject&, bool) { Unwired("the guests"); }
// This overload takes the guest's object and reports "the guests"; the one without an object
// further down belongs to the first tutorial's guest.
void TutorialUnwired::SetSortingOrderLayer(eng::GameObject&, const std::string&) { Unwired("the guests"); }
void TutorialUnwired::ResumeSortOrderLayer(eng::GameObject&) { Unwired("the guests"); }
void TutorialUnwired::WalkStraightOnFootBy(eng::GameObject&, eng::Vector3) { Unwired("the guests"); }
void TutorialUnwired::CompleteTutorial2Step(eng::GameObject&) { Unwired("the guests"); }
eng::GameObject* TutorialUnwired::ObjectOf(Guest*) {
    Unwired("the guests");
    return nullptr;
}

eng::GameObject* TutorialUnwired::GenGuest() {
    Unwired("the first tutorial's guest");
    return nullptr;
}
void TutorialUnwired::SetSortingOrderLayer(const std::string&) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::ResumeSortOrderLayer() { Unwired("the first tutorial's guest"); }
// The const overload answers for the first tutorial's guest; the non-const Position further down
// answers for the mascot. Dropping const here would make the two signatures collide.
eng::Vector3 TutorialUnwired::Position() const {
    Unwired("the first tutorial's guest");
    return {};
}
void TutorialUnwired::PlaceAndWalkBack(eng::Vector3) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::PlayAnimBubbleOverHead(Action) { Unwired("the first tutorial's guest"); }
// The move callback does not run, so a chain of steps linked by these callbacks does not advance
// past its first link.
void TutorialUnwired::MoveToTicketZone(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::InteractWithTicketForTutorial() { Unwired("the first tutorial's guest"); }
void TutorialUnwired::SetEnterLeaseZoneImmediately(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::MoveToLeaseZone(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::MockInteractWithLeaseZone() { Unwired("the first tutorial's guest"); }
void TutorialUnwired::SetEnterDressRooImmediatelyAfterLeasing(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::MoveToDressEnterPoint(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::MockDressInDressingRoom() { Unwired("the first tutorial's guest"); }
void TutorialUnwired::SetEnterSkiLowZoneImmediatelyAfterDressing(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::MoveToSkiLowZoneInFrontOfBelt(Action) { Unwired("the first tutorial's guest"); }
void TutorialUnwired::RemoveGuestImmediately() { Unwired("the first tutorial's guest"); }

bool TutorialUnwired::Exists() {
    Unwired("the mascot");
    return false;
}
eng::Vector3 TutorialUnwired::Position() {
    Unwired("the mascot");
    return {};
}
// Null instead of an event: a caller must test it before subscribing.
PlainEvent* TutorialUnwired::OnClick() {
    Unwired("the mascot");
    return nullptr;
}
void TutorialUnwired::SetCanClick(bool) { Unwired("the mascot"); }
void TutorialUnwired::SetRemainClickChanceForTutorial(int) { Unwired("the mascot"); }
void TutorialUnwired::SetSortingLayer(const std::string&) { Unwired("the mascot"); }
void TutorialUnwired::ResetSortingLayer() { Unwired("the mascot"); }

void TutorialUnwired::BlockUpgradeBtnClick() { Unwired("the upgrade button"); }
void TutorialUnwired::ResumeUpgradeBtnClick() { Unwired("the upgrade button"); }
bool TutorialUnwired::IsMascotRecoverWindow(eng::GameObject&) {
    Unwired("the mascot's window");
    return false;
}
void TutorialUnwired::HideAdBtnAndShowFreeBtn(eng::GameObject&) { Unwired("the mascot's window"); }
eng::Button* TutorialUnwired::GetFreeBtnForTutorial(eng::GameObject&) {
    Unwired("the mascot's window");
    return nullptr;
}
eng::GameObject* TutorialUnwired::FlyTaskImg() {
    Unwired("the task picture");
    return nullptr;
}
void TutorialUnwired::SetFlyTaskImgToCenter(eng::Vector3) { Unwired("the task picture"); }
// Reports the landing at once, inside this call, so a sequence that waits for it goes on although
// no picture moves. The test lets a caller pass no callback.
void TutorialUnwired::SetFlyTaskToTargetPos(Action landed) {
    Unwired("the task picture");
    if (landed) landed();
}
// The button comes back as a GameObject here and as a Button from ShowMainTaskPageButton; both are
// null.
eng::GameObject* TutorialUnwired::MainTaskButton() {
    Unwired("the main-task button");
    return nullptr;
}
eng::Button* TutorialUnwired::ShowMainTaskPageButton() {
    Unwired("the main-task button");
    return nullptr;
}
void TutorialUnwired::ShowMainTaskBtn() { Unwired("the main-task button"); }
// False for whatever window is passed, the real main-task window included.
bool TutorialUnwired::IsMainTaskWindow(eng::GameObject&) {
    Unwired("the main-task window");
    return false;
}

}  // namespace game
