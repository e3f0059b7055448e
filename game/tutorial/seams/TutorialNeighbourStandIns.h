#pragma once
#include "game/tutorial/seams/ITutorialCamera.h"
#include "game/tutorial/seams/ITutorialGuests.h"
#include "game/tutorial/seams/ITutorialUpgradeWindows.h"
#include "game/tutorial/seams/ITutorialZones.h"

namespace game {

// Until a neighbour is wired: nothing to point at and nothing done, each call named in the log. A tutorial that
// needs an unwired neighbour is not offered to the manager, so these only answer stray calls.
class TutorialUpgradeWindowsStandIn : public ITutorialUpgradeWindows {
public:
    eng::Button* UpgradeButton() override;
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
    void SetPos(eng::Vector3) override {}
};

class TutorialZonesStandIn : public ITutorialZones {
public:
    eng::Vector3 GetQueueFirstPointForTutorial() override;
    void AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject&) override;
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
    eng::GameObject* ObjectOf(Guest*) override { return nullptr; }
};

}  // namespace game
