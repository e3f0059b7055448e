/*
 * Lets tutorial code run against the camera, guests, zones and upgrade windows before real ones
 * are connected. Methods declared here without a body log a warning from the source file; those
 * with an inline body do nothing and leave no trace. Paired calls such as set and resume keep no
 * record between them, so their order and number do not matter to these classes.
 */
#pragma once
#include "game/tutorial/seams/ITutorialCamera.h"
#include "game/tutorial/seams/ITutorialGuests.h"
#include "game/tutorial/seams/ITutorialNewer1Guest.h"
#include "game/tutorial/seams/ITutorialUpgradeWindows.h"
#include "game/tutorial/seams/ITutorialZones.h"

namespace game {

// Until a neighbour is wired: nothing to point at and nothing done, each call named in the log. A tutorial that
// needs an unwired neighbour is not offered to the manager, so these only answer stray calls.
class TutorialUpgradeWindowsStandIn : public ITutorialUpgradeWindows {
public:
    eng::Button* UpgradeButton() override;
    // With the window tests answering false, a caller that checks them first does not get as far
    // as the null buttons.
    bool IsUpgradeWindow(eng::GameObject&) override { return false; }
    TutorialDeviceCell FirstDeviceCellAndScroll(eng::GameObject&, parkObjIdEnum) override;
    bool IsDeviceDetailWindow(eng::GameObject&) override { return false; }
    eng::Button* DetailUpgradeButton(eng::GameObject&) override { return nullptr; }
    eng::Button* GetSelectZoneTagBtnForTutorial(eng::GameObject&) override { return nullptr; }
    eng::Button* GetUnlockSkiLowZoneBtnForTutorial(eng::GameObject&) override { return nullptr; }
    bool IsZoneCongratulationWindow(eng::GameObject&) override { return false; }
};

class TutorialCameraStandIn : public ITutorialCamera {
public:
    void LockCameraMove() override;
    void ResumeCameraMove() override;
    // Silent, unlike the two focus calls below it, which log and then drop their callback.
    void SetPos(eng::Vector3) override {}
    void FocusSlowlyByPos(eng::Vector3, std::function<void()>) override;
    void FocusByPos(eng::Vector3, std::function<void()>) override;
    void LockCameraAtSth(eng::GameObject&) override {}
    void ResumeCameraLocking() override {}
};

class TutorialZonesStandIn : public ITutorialZones {
public:
    eng::Vector3 GetQueueFirstPointForTutorial() override;
    void AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject&) override;
    void SetGateMachineSortingLayerForTutorial() override {}
    void ResumeGateMachineSortingLayerForTutorial() override {}
    void SetLeaseSortingOrderLayerForTutorial() override {}
    void ResumeLeaseSortingOrderLayerForTutorial() override {}
};

class TutorialGuestsStandIn : public ITutorialGuests {
public:
    void SetCanGenGuest(bool canGenGuest) override;
    eng::GameObject* GenOneGuestByBehaviourForTutorial2() override;
    void UpdateFacing(eng::GameObject&, bool) override {}
    void SetSortingOrderLayer(eng::GameObject&, const std::string&) override {}
    void ResumeSortOrderLayer(eng::GameObject&) override {}
    void WalkStraightOnFootBy(eng::GameObject&, eng::Vector3) override {}
    void CompleteTutorial2Step(eng::GameObject&) override {}
    // Null for a real guest as well: the pointer is ignored, not looked up.
    eng::GameObject* ObjectOf(Guest*) override { return nullptr; }
};

// Plays no part of the guest's walk: GenGuest logs and returns null, and the methods taking an
// Action drop it. A sequence chained through those callbacks stops at its first step.
class TutorialNewer1GuestStandIn : public ITutorialNewer1Guest {
public:
    eng::GameObject* GenGuest() override;
    void SetSortingOrderLayer(const std::string&) override {}
    void ResumeSortOrderLayer() override {}
    // Default vector, since there is no guest whose place could be read.
    eng::Vector3 Position() const override { return {}; }
    void PlaceAndWalkBack(eng::Vector3) override {}
    void PlayAnimBubbleOverHead(Action) override {}
    void MoveToTicketZone(Action) override {}
    void InteractWithTicketForTutorial() override {}
    void SetEnterLeaseZoneImmediately(Action) override {}
    void MoveToLeaseZone(Action) override {}
    void MockInteractWithLeaseZone() override {}
    void SetEnterDressRooImmediatelyAfterLeasing(Action) override {}
    void MoveToDressEnterPoint(Action) override {}
    void MockDressInDressingRoom() override {}
    void SetEnterSkiLowZoneImmediatelyAfterDressing(Action) override {}
    void MoveToSkiLowZoneInFrontOfBelt(Action) override {}
    void RemoveGuestImmediately() override {}
};

}  // namespace game
