/*
 * Implements the tutorials' interfaces over the real managers, windows and guests, and installs
 * them all in TutorialSeams. Tutorials exchange plain game objects, positions and actions with
 * these adapters, which find the needed component or manager instance on each call. A missing one
 * generally means no action, null or a zero value, and camera moves then report arrival at once.
 * The first tutorial's guest is the exception to this stateless pattern: its adapter remembers one
 * guest between calls. WireTutorialSeams is the entry point and offers the ready tutorials only
 * after the installs.
 */
#include "game/startup/TutorialSeamAdapters.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/services/AnalysisMgr.h"
#include "game/services/SdkMgr.h"
#include "game/services/TutorialAnalysisKeyEnum.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestGenMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/input/InputHandlerMgr.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/zones/lease/LeaseZoneMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/startup/TutorialMainTask.h"
#include "game/startup/TutorialMascot.h"
#include "game/startup/TutorialFeatureSeamWiring.h"
#include "game/startup/TutorialBadBehaviourAdapter.h"
#include "game/startup/TutorialEvaluationAdapter.h"
#include "game/startup/TutorialHotSellAdapter.h"
#include "game/startup/TutorialSchoolBusAdapter.h"
#include "game/startup/TutorialAirPlaneAdapter.h"
#include "game/startup/TutorialSnowSculptureAdapter.h"
#include "game/startup/tutorialguests/GuestTutorialNewer1BehaviourCtrl.h"
#include "game/startup/tutorialguests/GuestTutorialNewer2BehaviourCtrl.h"
#include "game/startup/tutorialguests/TutorialGuestCtrls.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"
#include "game/ui/GameUI.h"
#include "game/ui/TextAndBottomBoardFitter.h"

namespace game {
namespace {

// Turns the tutorials' report calls into analytics and publisher SDK calls.
class TutorialReports : public ITutorialReports {
public:
    void LogTutorialEvent(const std::string& name) override {
        // X turns each name in TUTORIAL_ANALYSIS_KEYS into an enumerator, so a key added to that
        // list is found here without another edit. The array is static and is built once.
        static const TutorialAnalysisKeyEnum all[] = {
#define X(n) TutorialAnalysisKeyEnum::n,
            TUTORIAL_ANALYSIS_KEYS(X)
#undef X
        };
        // Searches by the key's text, and the first match is logged and ends the call. A name that
        // matches no key sends no event and leaves an error in the log.
        for (TutorialAnalysisKeyEnum key : all)
            if (TutorialAnalysisKeyName(key) == name) {
                AnalysisMgr::Instance().LogTutorialEvent(key);
                return;
            }
        LogUtil::LogErr("no tutorial analytics event is named " + name);
    }
    void ReportStartTutorial() override { SdkMgr::Instance().VemraSdkReportStartTutorial(); }
    void ReportCompleteTutorial(int tutorialId, const std::string& key) override {
        SdkMgr::Instance().VemraSdkReportCompleteTutorial(tutorialId, key);
    }
    void DebugTag(int i) override { AnalysisMgr::Instance().DebugTag(i); }
    void LogTutorialMascotCantPassEvent() override { AnalysisMgr::Instance().LogTutorialMascotCantPassEvent(); }
    void LogTutorial4Touch() override { AnalysisMgr::Instance().LogTutorial4Touch(); }
};

class TutorialMainPage : public ITutorialMainPage {
public:
    // The zero vector stands for a missing GameUI, and a caller can't tell it from a real result
    // of zero.
    eng::Vector2 WorldToLocalPos(eng::Vector3 worldPos) const override {
        return GameUI::instance ? GameUI::instance->WorldToLocalPos(worldPos) : eng::Vector2{};
    }
    // Reads a static member, so unlike WorldToLocalPos it needs no GameUI instance.
    float ScreenHeight() const override { return GameUI::screenSize.y; }
    void FitWordBoard(eng::GameObject& wordContainer) override {
        if (auto* fitter = wordContainer.GetComponent<TextAndBottomBoardFitter>()) fitter->Fit();
    }
};

// Finds the buttons and cells the tutorials point at in the upgrade windows. Each window method
// takes the window's game object and checks for the component itself, so passing another kind of
// window gives false, null or an empty cell.
class TutorialUpgradeWindows : public ITutorialUpgradeWindows {
public:
    eng::Button* UpgradeButton() override {
        return BottomButtonBar::instance ? BottomButtonBar::instance->GetUpgradeBtnForTutorial() : nullptr;
    }
    bool IsUpgradeWindow(eng::GameObject& window) override { return window.GetComponent<UpgradeWindow>(); }
    // A null item covers both an object that is not an upgrade window and a device with no item to
    // show. The empty cell returned then has to be tested by the caller before its parts are used.
    TutorialDeviceCell FirstDeviceCellAndScroll(eng::GameObject& upgradeWindow, parkObjIdEnum deviceId) override {
        auto* window = upgradeWindow.GetComponent<UpgradeWindow>();
        auto* item = window ? window->GetTargetGroupFirstItemAndScrollForTutorial(deviceId) : nullptr;
        if (!item) return {};
        // The values are set by position: the cell's object, its detail button, then its value
        // text.
        return {&item->gameObject(), item->showDetailButton.Get(), item->valueText.Get()};
    }
    bool IsDeviceDetailWindow(eng::GameObject& window) override {
        return window.GetComponent<DeviceDetailWindow>();
    }
    eng::Button* DetailUpgradeButton(eng::GameObject& detailWindow) override {
        auto* window = detailWindow.GetComponent<DeviceDetailWindow>();
        return window ? window->upgradeButton.Get() : nullptr;
    }
    eng::Button* GetSelectZoneTagBtnForTutorial(eng::GameObject& upgradeWindow) override {
        auto* window = upgradeWindow.GetComponent<UpgradeWindow>();
        return window ? window->GetSelectZoneTagBtnForTutorial() : nullptr;
    }
    eng::Button* GetUnlockSkiLowZoneBtnForTutorial(eng::GameObject& upgradeWindow) override {
        auto* window = upgradeWindow.GetComponent<UpgradeWindow>();
        return window ? window->GetUnlockSkiLowZoneBtnForTutorial() : nullptr;
    }
    bool IsZoneCongratulationWindow(eng::GameObject& window) override {
        return window.GetComponent<CongratulateUnlockZoneWindow>();
    }
};

// Maps the tutorials' focus level to the camera's own. OwnLevel becomes None, which is also what
// FocusByParkObjId passes. DoNotChange leaves the switch and reaches the final return, as would a
// value outside the enumerators.
FocusLevelEnum LevelOf(TutorialFocusLevel level) {
    switch (level) {
        case TutorialFocusLevel::Normal: return FocusLevelEnum::Normal;
        case TutorialFocusLevel::Big: return FocusLevelEnum::Big;
        case TutorialFocusLevel::OwnLevel: return FocusLevelEnum::None;
        case TutorialFocusLevel::DoNotChange: break;
    }
    return FocusLevelEnum::DoNotChange;
}

// Moves and locks the camera for the tutorials. Input locking goes through InputHandlerMgr's
// static calls, direct placement through InputTargetCamera, and focusing, following and zoom
// through CameraFocusMgr. Calls that take an arrival action and start a move run that action at
// once when no focus manager exists, so a tutorial step does not wait for a move that can't start.
class TutorialCamera : public ITutorialCamera {
public:
    void LockCameraMove() override { InputHandlerMgr::LockCameraMove(); }
    void ResumeCameraMove() override { InputHandlerMgr::ResumeCameraMove(); }
    void SetPos(eng::Vector3 pos) override {
        if (InputTargetCamera::instance) InputTargetCamera::instance->SetPos(pos);
    }
    // Keeps the current focus level and differs from FocusByPos in its slow speed.
    void FocusSlowlyByPos(eng::Vector3 pos, Action arrived) override {
        Focus(pos, FocusLevelEnum::DoNotChange, std::move(arrived), FocusSpeedEnum::Slow);
    }
    void FocusByPos(eng::Vector3 pos, TutorialFocusLevel level, Action arrived) override {
        Focus(pos, LevelOf(level), std::move(arrived), FocusSpeedEnum::Normal);
    }
    // Attaches to a focus move already under way instead of starting one. False means there was no
    // manager or no animation handler; the action is then dropped without being called, so the
    // caller must continue by itself.
    bool BindCameraFocusCompleteEvent(Action arrived) override {
        CameraFocusMgr* focus = CameraFocusMgr::instance;
        if (!focus || !focus->cameraFocusAnimHandler) return false;
        // The lambda captures this shared holder, so the action stays alive as long as the
        // delegate's lambda does, after this method has returned.
        auto holder = std::make_shared<Action>(std::move(arrived));
        focus->BindCameraFocusCompleteEvent(eng::Delegate<>::Lambda(holder, "tutorialFocusEnd", [holder] {
            if (*holder) (*holder)();
        }));
        return true;
    }
    void LockCameraAtSth(eng::GameObject& target) override {
        if (CameraFocusMgr::instance) CameraFocusMgr::instance->LockCameraAtSth(target);
    }
    void ResumeCameraLocking() override {
        if (CameraFocusMgr::instance) CameraFocusMgr::instance->ResumeCameraLocking();
    }
    // Does not use Focus(), which takes a position, but keeps its rule: with no manager the action
    // runs at once.
    void FocusByParkObjId(int parkObjId, std::function<void()> arrived) override {
        if (CameraFocusMgr* focus = CameraFocusMgr::instance)
            focus->FocusByParkObjId(parkObjId, std::move(arrived), FocusLevelEnum::None);
        else if (arrived)
            arrived();
    }
    // Passes no arrival action, so the caller gets no signal when the move ends.
    void FocusBigByPos(eng::Vector3 pos) override {
        if (CameraFocusMgr* focus = CameraFocusMgr::instance) focus->FocusByPos(pos, FocusLevelEnum::Big, nullptr);
    }
    eng::Vector3 CameraPosition() override {
        return CameraFocusMgr::instance ? CameraFocusMgr::instance->transform().position() : eng::Vector3{};
    }
    // Returns 0 without a focus manager, so a size saved for a later TransitionOrzSize may be 0.
    float GetCurOrzSize() override { return CameraFocusMgr::instance ? CameraFocusMgr::instance->GetCurOrzSize() : 0; }
    void TransitionOrzSize(float orzSize) override {
        if (CameraFocusMgr::instance) CameraFocusMgr::instance->TransitionOrzSize(orzSize, nullptr);
    }

private:
    // At once when there is no focus manager.
    static void Focus(eng::Vector3 pos, FocusLevelEnum level, Action arrived, FocusSpeedEnum speed) {
        if (CameraFocusMgr* focus = CameraFocusMgr::instance)
            focus->FocusByPos(pos, level, std::move(arrived), speed);
        else if (arrived)
            arrived();
    }
};

// Gives the tutorials the slope's queue point and the layer changes at the ticket gates and lease
// counter. Each Set call has a matching Resume call, which the tutorial makes itself.
class TutorialZones : public ITutorialZones {
public:
    eng::Vector3 GetQueueFirstPointForTutorial() override {
        return SkiLowZoneMgr::instance ? SkiLowZoneMgr::instance->GetQueueFirstPointForTutorial() : eng::Vector3{};
    }
    // The guest's current behaviour is its beginner-slope visit once its 502 step is over.
    void AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject& guest) override {
        auto* g = guest.GetComponent<Guest>();
        GuestBehaviourCtrlBase* current =
            g && g->guestBehaviourMainCtrl ? g->guestBehaviourMainCtrl->GetCurCtrl() : nullptr;
        // A dynamic_cast of null gives null, so this one result covers a missing Guest component,
        // main controller or current behaviour as well as a behaviour of another kind.
        auto* skier = dynamic_cast<ISkiLowGuest*>(current);
        if (!skier || !SkiLowZoneMgr::instance) {
            LogUtil::LogErr("tutorial: the guest is not on its beginner-slope visit; it does not join the belt line");
            return;
        }
        SkiLowZoneMgr::instance->AcceptGuestInFirstLineUpPointForTutorial(skier);
    }
    void SetGateMachineSortingLayerForTutorial() override {
        if (TicketZoneMgr::instance) TicketZoneMgr::instance->SetGateMachineSortingLayerForTutorial();
    }
    void ResumeGateMachineSortingLayerForTutorial() override {
        if (TicketZoneMgr::instance) TicketZoneMgr::instance->ResumeGateMachineSortingLayerForTutorial();
    }
    void SetLeaseSortingOrderLayerForTutorial() override {
        if (LeaseZoneMgr::instance) LeaseZoneMgr::instance->SetSortingOrderLayerForTutorial();
    }
    void ResumeLeaseSortingOrderLayerForTutorial() override {
        if (LeaseZoneMgr::instance) LeaseZoneMgr::instance->ResumeSortingOrderLayerForTutorial();
    }
};

// The first tutorial's guest and its 501 step; every call after the guest's life ended does nothing.
class TutorialNewer1Guest : public ITutorialNewer1Guest {
public:
    // Creates the guest and remembers it for the other methods. The fields are written only after
    // the behaviour check, so a failed call returns null and leaves them as they were.
    eng::GameObject* GenGuest() override {
        Guest* guest = GuestGenMgr::instance
                           ? GuestGenMgr::instance->GenOneGuestByBehaviourForTutorial1(GuestBehaviorEnum::Tutorial1)
                           : nullptr;
        GuestBehaviourMainCtrl* runner = guest ? guest->guestBehaviourMainCtrl.get() : nullptr;
        // The static cast below is unchecked, so this test is what ensures that the current
        // controller is the Tutorial1 one.
        if (!runner || runner->curBehaviour != GuestBehaviorEnum::Tutorial1) {
            LogUtil::LogErr("tutorial: the first tutorial's guest has no 501 step");
            return nullptr;
        }
        guest_ = guest;
        // Stored together with the pointer so that Live() can tell this life of the guest from a
        // later one.
        life_ = guest->life();
        ctrl_ = std::static_pointer_cast<GuestTutorialNewer1BehaviourCtrl>(runner->GetCurCtrl()->shared_from_this());
        return &guest->gameObject();
    }
    void SetSortingOrderLayer(const std::string& sortingLayer) override {
        if (Guest* g = Live()) g->SetSortingOrderLayer(sortingLayer);
    }
    void ResumeSortOrderLayer() override {
        if (Guest* g = Live()) g->ResumeSortOrderLayer();
    }
    // Gives the zero vector once the guest's life has ended.
    eng::Vector3 Position() const override {
        Guest* g = Live();
        return g ? g->GetPosition() : eng::Vector3{};
    }
    // The guest jumps to home plus offset and walks back to where it stood. With home at x = 2 and
    // an offset of 3, it is placed at x = 5 and walks to x = 2.
    void PlaceAndWalkBack(eng::Vector3 offset) override {
        Guest* g = Live();
        if (!g) return;
        // Must be read before SetPosition, or the guest would take the shifted place as its goal.
        const eng::Vector3 home = g->GetPosition();
        g->transform().SetPosition(home + offset);
        g->Move(home);
    }
    // Like the other steps run through Do(), this drops the action without calling it when the
    // guest is gone.
    void PlayAnimBubbleOverHead(Action complete) override { Do(&Ctrl::PlayAnimBubbleOverHead, std::move(complete)); }
    void MoveToTicketZone(Action complete) override { Do(&Ctrl::MoveToTicketZone, std::move(complete)); }
    void InteractWithTicketForTutorial() override {
        // Checks the guest's life first and then locks the controller; the local shared pointer
        // keeps the controller alive until the call returns.
        if (auto c = Live() ? ctrl_.lock() : nullptr) c->InteractWithTicketForTutorial();
    }
    void SetEnterLeaseZoneImmediately(Action h) override { Do(&Ctrl::SetEnterLeaseZoneImmediately, std::move(h)); }
    void MoveToLeaseZone(Action complete) override { Do(&Ctrl::MoveToLeaseZone, std::move(complete)); }
    void MockInteractWithLeaseZone() override {
        if (auto c = Live() ? ctrl_.lock() : nullptr) c->MockInteractWithLeaseZone();
    }
    void SetEnterDressRooImmediatelyAfterLeasing(Action h) override {
        Do(&Ctrl::SetEnterDressRooImmediatelyAfterLeasing, std::move(h));
    }
    void MoveToDressEnterPoint(Action complete) override { Do(&Ctrl::MoveToDressEnterPoint, std::move(complete)); }
    void MockDressInDressingRoom() override {
        if (auto c = Live() ? ctrl_.lock() : nullptr) c->MockDressInDressingRoom();
    }
    void SetEnterSkiLowZoneImmediatelyAfterDressing(Action h) override {
        Do(&Ctrl::SetEnterSkiLowZoneImmediatelyAfterDressing, std::move(h));
    }
    void MoveToSkiLowZoneInFrontOfBelt(Action complete) override {
        Do(&Ctrl::MoveToSkiLowZoneInFrontOfBelt, std::move(complete));
    }
    // Forgets the guest even if its life had already ended, so later calls do nothing until
    // GenGuest succeeds again. life_ can keep its old value because Live() tests guest_ first.
    void RemoveGuestImmediately() override {
        if (Guest* g = Live()) g->RemoveGuestImmediately();
        guest_ = nullptr;
        ctrl_.reset();
    }

private:
    using Ctrl = GuestTutorialNewer1BehaviourCtrl;
    // Returns the guest only while its life number equals the stored one. If life_ is 3 and the
    // same object now reports 4, it is serving another life and the result is null. The Guest
    // object itself must still exist for life() to be read.
    Guest* Live() const { return guest_ && guest_->life() == life_ ? guest_ : nullptr; }
    // Shared path for steps that take an action: op names the controller method, which is called
    // only if the guest is live and the controller still exists.
    void Do(void (Ctrl::*op)(Ctrl::Action), Action a) {
        if (auto c = Live() ? ctrl_.lock() : nullptr) ((*c).*op)(std::move(a));
    }

    // Not owned; read it through Live() so that the life check is made.
    Guest* guest_ = nullptr;
    int life_ = 0;
    // Weak, so this adapter does not keep a finished controller alive.
    std::weak_ptr<Ctrl> ctrl_;
};

// Handles guests by the game object passed to each call and remembers none of them, unlike the
// first tutorial's adapter. An object without a Guest component is ignored.
class TutorialGuests : public ITutorialGuests {
public:
    void SetCanGenGuest(bool canGenGuest) override {
        if (GuestGenMgr::instance) GuestGenMgr::instance->SetCanAutoGenGuest(canGenGuest);
    }
    eng::GameObject* GenOneGuestByBehaviourForTutorial2() override {
        Guest* guest = GuestGenMgr::instance ? GuestGenMgr::instance->GenOneGuestByBehaviourForTutorial2() : nullptr;
        return guest ? &guest->gameObject() : nullptr;
    }
    void UpdateFacing(eng::GameObject& guest, bool faceRight) override {
        if (Guest* g = guest.GetComponent<Guest>()) faceRight ? g->FaceToRight() : g->FaceToLeft();
    }
    void SetSortingOrderLayer(eng::GameObject& guest, const std::string& sortingLayer) override {
        if (Guest* g = guest.GetComponent<Guest>()) g->SetSortingOrderLayer(sortingLayer);
    }
    void ResumeSortOrderLayer(eng::GameObject& guest) override {
        if (Guest* g = guest.GetComponent<Guest>()) g->ResumeSortOrderLayer();
    }
    // The offset is relative to where the guest stands now: from x = 1 with an offset of 4 it
    // walks to x = 5.
    void WalkStraightOnFootBy(eng::GameObject& guest, eng::Vector3 offset) override {
        Guest* g = guest.GetComponent<Guest>();
        if (!g) return;
        g->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
        g->Move(g->GetPosition() + offset);
    }
    void CompleteTutorial2Step(eng::GameObject& guest) override {
        Guest* g = guest.GetComponent<Guest>();
        GuestBehaviourMainCtrl* runner = g ? g->guestBehaviourMainCtrl.get() : nullptr;
        // Guards the unchecked cast below: a guest that has moved on to another behaviour has a
        // different controller type, and the call then does nothing.
        if (!runner || runner->curBehaviour != GuestBehaviorEnum::Tutorial2) return;
        static_cast<GuestTutorialNewer2BehaviourCtrl*>(runner->GetCurCtrl())->Complete();
    }
    eng::GameObject* ObjectOf(Guest* guest) override { return guest ? &guest->gameObject() : nullptr; }
};

// The second tutorial's guest appears at the head of the first belt's line.
std::optional<eng::Vector3> Tutorial2StartPoint() {
    SkiLowZoneMgr* slope = SkiLowZoneMgr::instance;
    // An empty optional lets the caller tell a missing slope from a point at the origin, which the
    // zero vector of GetQueueFirstPointForTutorial can't.
    if (!slope) return std::nullopt;
    return slope->GetQueueFirstPointForTutorial();
}

}  // namespace

// Installs one shared adapter per interface, so all users of ITutorialNewer1Guest work with the
// same remembered guest.
void WireTutorialSeams() {
    TutorialSeams::Install<ITutorialReports>(std::make_shared<TutorialReports>());
    TutorialSeams::Install<ITutorialMainPage>(std::make_shared<TutorialMainPage>());
    TutorialSeams::Install<ITutorialUpgradeWindows>(std::make_shared<TutorialUpgradeWindows>());
    TutorialSeams::Install<ITutorialCamera>(std::make_shared<TutorialCamera>());
    TutorialSeams::Install<ITutorialZones>(std::make_shared<TutorialZones>());
    TutorialSeams::Install<ITutorialGuests>(std::make_shared<TutorialGuests>());
    TutorialSeams::Install<ITutorialNewer1Guest>(std::make_shared<TutorialNewer1Guest>());
    TutorialSeams::Install<ITutorialMascot>(std::make_shared<TutorialMascot>());
    TutorialSeams::Install<ITutorialMainTask>(std::make_shared<TutorialMainTask>());
    RegisterTutorialGuestCtrls();
    // Stores the function, not a point, so the queue position is looked up when it is asked for
    // and not at wiring time.
    GuestGenMgr::tutorial2StartPoint = Tutorial2StartPoint;
    WireFeatureTutorialSeams();
    WireTutorialSnowSculptureAdapter();
    WireTutorialHotSellAdapter();
    WireTutorialSchoolBusAdapter();
    WireTutorialEvaluationAdapter();
    WireTutorialBadBehaviourAdapter();
    WireTutorialAirPlaneAdapter();
    // Keep this last: a tutorial offered here may need the adapters, guest controllers and start
    // point set up above.
    OfferReadyTutorials();
}

}  // namespace game
