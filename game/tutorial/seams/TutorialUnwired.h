/*
 * Gathers nine tutorial interfaces into one class, so a single object can stand in for any of them
 * through a pointer or reference to the matching base. It declares no fields, so its answers rest
 * on no state set up here and the calls need no order. A tutorial keeps talking to the interface
 * it knows, and the virtual call lands here while that neighbour is absent. Several interfaces
 * share method names, and those overrides are told apart purely by parameters or by const, so a
 * changed signature must be changed in the interface as well.
 */
#pragma once
#include "game/tutorial/seams/ITutorialCamera.h"
#include "game/tutorial/seams/ITutorialGuests.h"
#include "game/tutorial/seams/ITutorialMainPage.h"
#include "game/tutorial/seams/ITutorialMainTask.h"
#include "game/tutorial/seams/ITutorialMascot.h"
#include "game/tutorial/seams/ITutorialNewer1Guest.h"
#include "game/tutorial/seams/ITutorialReports.h"
#include "game/tutorial/seams/ITutorialUpgradeWindows.h"
#include "game/tutorial/seams/ITutorialZones.h"

namespace game {

// What answers a tutorial's neighbour that start-up has not wired: every call logs an error naming it, does
// nothing and answers empty (no object, no position, no window). A tutorial that needs a neighbour is offered only
// once that neighbour is wired, so this only ever meets stray calls.
class TutorialUnwired : public ITutorialReports,
                        public ITutorialMainPage,
                        public ITutorialUpgradeWindows,
                        public ITutorialCamera,
                        public ITutorialZones,
                        public ITutorialGuests,
                        public ITutorialNewer1Guest,
                        public ITutorialMascot,
                        public ITutorialMainTask {
public:
    using Action = std::function<void()>;

    // Reports.
    void LogTutorialEvent(const std::string& name) override;
    void ReportStartTutorial() override;
    void ReportCompleteTutorial(int, const std::string& key) override;
    void DebugTag(int) override;
    void LogTutorialMascotCantPassEvent() override;
    void LogTutorial4Touch() override;
    // Main page.
    eng::Vector2 WorldToLocalPos(eng::Vector3) const override;
    float ScreenHeight() const override;
    // The board comes by reference, so the caller must hold an existing object before asking; the
    // same goes for the window arguments below.
    void FitWordBoard(eng::GameObject&) override;
    // Upgrade windows.
    eng::Button* UpgradeButton() override;
    bool IsUpgradeWindow(eng::GameObject&) override;
    // The cell is returned by value, unlike the buttons around it, so a caller gets a struct to
    // inspect and not a pointer to test.
    TutorialDeviceCell FirstDeviceCellAndScroll(eng::GameObject&, parkObjIdEnum) override;
    bool IsDeviceDetailWindow(eng::GameObject&) override;
    // The button getters return raw pointers and answer null here, so a caller has to test the
    // result before it reads the button or adds a listener.
    eng::Button* DetailUpgradeButton(eng::GameObject&) override;
    eng::Button* GetSelectZoneTagBtnForTutorial(eng::GameObject&) override;
    eng::Button* GetUnlockSkiLowZoneBtnForTutorial(eng::GameObject&) override;
    bool IsZoneCongratulationWindow(eng::GameObject&) override;
    // Camera.
    void LockCameraMove() override;
    void ResumeCameraMove() override;
    void SetPos(eng::Vector3) override;
    // The move returns nothing, so the callback is the signature's one way to report its end;
    // std::function<void()> is the same type as Action.
    void FocusSlowlyByPos(eng::Vector3, std::function<void()>) override;
    void LockCameraAtSth(eng::GameObject&) override;
    void ResumeCameraLocking() override;
    void FocusByParkObjId(int, std::function<void()>) override;
    void FocusByPos(eng::Vector3, TutorialFocusLevel, std::function<void()>) override;
    void FocusBigByPos(eng::Vector3) override;
    // Binding answers with a bool, so a caller can tell whether its callback was accepted.
    bool BindCameraFocusCompleteEvent(std::function<void()>) override;
    eng::Vector3 CameraPosition() override;
    float GetCurOrzSize() override;
    void TransitionOrzSize(float) override;
    // Zones.
    eng::Vector3 GetQueueFirstPointForTutorial() override;
    void AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject&) override;
    void SetGateMachineSortingLayerForTutorial() override;
    void ResumeGateMachineSortingLayerForTutorial() override;
    void SetLeaseSortingOrderLayerForTutorial() override;
    void ResumeLeaseSortingOrderLayerForTutorial() override;
    // Guests.
    void SetCanGenGuest(bool) override;
    eng::GameObject* GenOneGuestByBehaviourForTutorial2() override;
    void UpdateFacing(eng::GameObject&, bool) override;
    // Overloads the one-argument SetSortingOrderLayer of the first tutorial's guest further down:
    // this one is told which guest object to change. Both have to be declared here, since
    // declaring one name in a derived class hides the base versions of it.
    void SetSortingOrderLayer(eng::GameObject&, const std::string&) override;
    void ResumeSortOrderLayer(eng::GameObject&) override;
    void WalkStraightOnFootBy(eng::GameObject&, eng::Vector3) override;
    void CompleteTutorial2Step(eng::GameObject&) override;
    // Takes a pointer where its neighbours take references, so the signature itself permits a null
    // guest, and the object returned may be null too.
    eng::GameObject* ObjectOf(Guest*) override;
    // The first tutorial's guest.
    eng::GameObject* GenGuest() override;
    void SetSortingOrderLayer(const std::string&) override;
    void ResumeSortOrderLayer() override;
    // The const is what separates this from the mascot's Position(). On a non-const
    // TutorialUnwired a plain Position() call picks the mascot's version; through an interface
    // reference each caller reaches its own.
    eng::Vector3 Position() const override;
    void PlaceAndWalkBack(eng::Vector3) override;
    void PlayAnimBubbleOverHead(Action) override;
    void MoveToTicketZone(Action) override;
    void InteractWithTicketForTutorial() override;
    void SetEnterLeaseZoneImmediately(Action) override;
    void MoveToLeaseZone(Action) override;
    void MockInteractWithLeaseZone() override;
    void SetEnterDressRooImmediatelyAfterLeasing(Action) override;
    void MoveToDressEnterPoint(Action) override;
    void MockDressInDressingRoom() override;
    void SetEnterSkiLowZoneImmediatelyAfterDressing(Action) override;
    void MoveToSkiLowZoneInFrontOfBelt(Action) override;
    void RemoveGuestImmediately() override;
    // Mascot.
    bool Exists() override;
    eng::Vector3 Position() override;
    // Hands out a pointer to the event, which is null here, so a caller must test it before it
    // subscribes.
    PlainEvent* OnClick() override;
    void SetCanClick(bool) override;
    void SetRemainClickChanceForTutorial(int) override;
    void SetSortingLayer(const std::string&) override;
    void ResetSortingLayer() override;
    // Main task.
    void BlockUpgradeBtnClick() override;
    void ResumeUpgradeBtnClick() override;
    bool IsMascotRecoverWindow(eng::GameObject&) override;
    void HideAdBtnAndShowFreeBtn(eng::GameObject&) override;
    eng::Button* GetFreeBtnForTutorial(eng::GameObject&) override;
    eng::GameObject* FlyTaskImg() override;
    void SetFlyTaskImgToCenter(eng::Vector3) override;
    // The flight's end is reported through the landed callback, as the method itself returns
    // nothing.
    void SetFlyTaskToTargetPos(Action landed) override;
    eng::GameObject* MainTaskButton() override;
    eng::Button* ShowMainTaskPageButton() override;
    void ShowMainTaskBtn() override;
    bool IsMainTaskWindow(eng::GameObject&) override;
};

}  // namespace game
