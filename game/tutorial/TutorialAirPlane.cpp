/*
 * Leads the player through a scripted scene in which each step starts from the callback of the one
 * before: camera arrival, bubble shown, word tapped, gather bubble tapped, airplane shown,
 * airplane landed. The main page is occupied and the camera locked from the start until one of two
 * endings, Complete or AbandonWithoutAirplane, hands them back. _waitingForAirplane tells whether
 * the airPlaneShow listener is attached, and _completed keeps the ending from running twice. Park
 * objects are held by eng::Ref and looked up again in each step, as they can vanish in between.
 */
#include "game/tutorial/TutorialAirPlane.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/core/config/SortingOrderNameEnum.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/util/LogUtil.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialAirPlaneUnwired.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"

namespace game {
namespace {

ITutorialAirPlane& Plane() { return TutorialSeams::Get<ITutorialAirPlane>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

std::string PlaneWord(int n) { return TutorialCtrlBase::Word(LocalizationKeyEnum::tutorialAirPlane, n); }

// The word box's height for a park position: 200 below it on the main page.
float WordYUnder(eng::Vector3 parkPos) { return TutorialSeams::MainPage().WorldToLocalPos(parkPos).y - 200; }

// Adding and removing both go through this helper, so the listener removed is built exactly like
// the one added.
AirPlaneEvent::Listener ShowListener(TutorialAirPlane* self, void (TutorialAirPlane::*step)(Airplane*)) {
    return AirPlaneEvent::Listener::Method(self, step);
}

}  // namespace

void TutorialAirPlane::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    TutorialSeams::Reports().ReportStartTutorial();
    Camera().LockCameraMove();
    // Sent before Step1, which may end the tutorial at once when no guest is there. The release at
    // either ending passes the same game object.
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    Step1();
}

// The position doubles as the check that a guest was made: an empty optional means there is nobody
// to point at.
void TutorialAirPlane::Step1() {
    _guest = Plane().GenGuestInFrontOfDressingRoom();
    const std::optional<eng::Vector3> at = Plane().GuestPosition(_guest);
    if (!at) return CompleteForMissing("no guest stands in front of the changing room");
    eng::Ref<TutorialAirPlane> self(this);
    TutorialSeams::Get<ITutorialCamera>().FocusByPos(*at, TutorialFocusLevel::DoNotChange, [self] {
        if (TutorialAirPlane* me = self.Get()) me->OnGuestInView();
    });
}

void TutorialAirPlane::OnGuestInView() {
    eng::Ref<TutorialAirPlane> self(this);
    Plane().ShowBubble(_guest, [self](eng::GameObject* bubble) {
        if (TutorialAirPlane* me = self.Get()) me->OnBubbleShown(bubble);
    });
}

// A null bubble ends the tutorial here, before anything has been lifted to another layer.
void TutorialAirPlane::OnBubbleShown(eng::GameObject* bubble) {
    if (!bubble) return CompleteForMissing("the guest shows no airplane bubble");
    _bubbleView = eng::Ref<eng::GameObject>(bubble);
    ITutorialAirPlane& plane = Plane();
    // Bubble and guest are both raised to the effect layer so that they stand out from the 0.7
    // mask shown with the word.
    plane.SetBubbleSortingLayer(*bubble, SortingOrderNameEnum::uiEffect);
    const eng::Vector3 at = plane.BubbleWorldPos(*bubble);
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, at), {});
    plane.SetGuestSortingLayer(_guest, SortingOrderNameEnum::uiEffect);
    // Both are set before OnBubbleExplained clicks the bubble, so that this single click finds
    // them in place.
    plane.SetAirPlaneBubbleFullForTutorial();
    plane.SetGatherNeedNumForTutorial();
    eng::Ref<TutorialAirPlane> self(this);
    // Only the height follows the bubble; x stays 0. A bubble at page height 150 puts the word at
    // -50.
    overlay.CommonShowWordAndClick(PlaneWord(4), {0, WordYUnder(at)}, [self] {
        if (TutorialAirPlane* me = self.Get()) me->OnBubbleExplained();
    }, 0.7f, true);
}

// The player's tap went to the word, not to the bubble, so the bubble is clicked from code. It is
// looked up through its Ref and passed over if it has gone meanwhile.
void TutorialAirPlane::OnBubbleExplained() {
    ITutorialAirPlane& plane = Plane();
    plane.ResumeGuestSortingLayer(_guest);
    plane.CompleteGuest(_guest);
    TutorialOverlay& overlay = Overlay();
    overlay.HideFinger();
    if (eng::GameObject* bubble = _bubbleView.Get()) plane.ClickBubble(*bubble);
    // Holds taps back during the two seconds before Step2 looks for the gather bubble.
    overlay.ShowMask(0, true);
    eng::Ref<TutorialAirPlane> self(this);
    After(2, [self] { self.Get()->Step2(); });
    LogTutorialEvent("TutorialAirPlane1");
}

// All three parts are needed: the object is highlighted, the body gives the finger its place and
// the button takes the tap. If one is absent, the overlay is cleared and the tutorial completes
// without an airplane.
void TutorialAirPlane::Step2() {
    const TutorialGatherBubble gather = Plane().GatherBubble();
    TutorialOverlay& overlay = Overlay();
    if (!gather.object || !gather.body || !gather.button) {
        overlay.HideWord();
        overlay.HideMask();
        overlay.HideFinger();
        LogUtil::LogErr("TutorialAirPlane -> bubble is null!!!!!");
        return Complete();
    }
    _bubbleButtonBase = eng::Ref<eng::GameObject>(gather.object);
    overlay.ShowMask(0.7f, true);
    overlay.HighLightUi(gather.object);
    overlay.ShowFinger(gather.body->transform().position(), {});
    Plane().ResumeGatherNeedNumForTutorial();
    // The gather bubble's own handler calls the airplane in, and it may show inside that very tap: listened to
    // before the tap can come.
    _waitingForAirplane = true;
    EventMgr::Instance().airPlaneShow.AddListener(ShowListener(this, &TutorialAirPlane::Step3));
    eng::Ref<TutorialAirPlane> self(this);
    // An accepted start whose flyer cannot be made brings no airplane either.
    if (PlainEvent* notMade = Plane().AirplaneNotMadeEvent())
        OnceOn(*notMade, [self] {
            // The event may also come after the airplane was shown or the tutorial abandoned; the
            // flag is false by then and the report is ignored.
            TutorialAirPlane* me = self.Get();
            if (me && me->_waitingForAirplane) me->AbandonWithoutAirplane("the airplane could not be made");
        });
    // Read before the tap so the handler can tell whether it started anything: 4 before and 4
    // after means refused, 5 means an airplane is on its way. This relies on the bubble's own
    // handler having run first.
    const int startsBefore = Plane().AirplaneEventsStarted();
    AddOnceTapHandler(*gather.button, [self, startsBefore] {
        TutorialAirPlane* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialAirPlane2");
        TutorialOverlay& o = Overlay();
        o.HideWord();
        o.HideMask();
        o.HideFinger();
        if (eng::GameObject* lifted = me->_bubbleButtonBase.Get()) o.ResumeHighLightUi(lifted);
        // If the airplane showed during the tap, Step3 has already cleared the flag and the count
        // no longer matters.
        if (me->_waitingForAirplane && Plane().AirplaneEventsStarted() == startsBefore)
            me->AbandonWithoutAirplane("the gather tap started no airplane");
    });
}

// No airplane is coming (the gather tap was refused, or its flyer could not be made): the tutorial gives the page
// back unrecorded, to be offered again by a later start.
void TutorialAirPlane::AbandonWithoutAirplane(const std::string& why) {
    // Marking it completed makes a later Complete return at once, so no completion is reported.
    // The camera and the page are given back before Abandon is called.
    StopWaitingForAirplane();
    _completed = true;
    Camera().ResumeCameraMove();
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    Abandon("TutorialAirPlane -> " + why);
}

// The listener goes first, so the next airplane to show cannot enter this step again. A missing
// flyer and a flyer without a jump event both leave jumped null and end the same way.
void TutorialAirPlane::Step3(Airplane* airplane) {
    StopWaitingForAirplane();
    eng::GameObject* flyer = Plane().AirplaneObject(airplane);
    PlainEvent* jumped = flyer ? Plane().JumpCompleteEvent(*flyer) : nullptr;
    if (!jumped) return CompleteForMissing("the shown airplane is none");
    // Kept for OnAirplaneJumped, and for Complete, which restores the layer set here and lets the
    // airplane continue.
    _airplane = eng::Ref<eng::GameObject>(flyer);
    Plane().SetAirplaneIsTutorial(*flyer);
    Plane().SetAirplaneSortingLayer(*flyer, SortingOrderNameEnum::uiEffect);
    eng::Ref<TutorialAirPlane> self(this);
    OnceOn(*jumped, [self] {
        if (TutorialAirPlane* me = self.Get()) me->OnAirplaneJumped();
    });
}

// The position is read only after the jump, so finger and word point to where the airplane has
// come to rest. It may have been destroyed while jumping, hence the new lookup.
void TutorialAirPlane::OnAirplaneJumped() {
    eng::GameObject* flyer = _airplane.Get();
    if (!flyer) return CompleteForMissing("the airplane is gone");
    const eng::Vector3 at = flyer->transform().position();
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, at), {});
    eng::Ref<TutorialAirPlane> self(this);
    overlay.CommonShowWordAndClick(PlaneWord(2), {0, WordYUnder(at)}, [self] {
        if (TutorialAirPlane* me = self.Get()) me->Complete();
    }, 0.7f, true);
}

// Called from Step3, from both endings and from OnDestroy; after the first removal the flag makes
// the other calls do nothing.
void TutorialAirPlane::StopWaitingForAirplane() {
    if (!_waitingForAirplane) return;
    _waitingForAirplane = false;
    EventMgr::Instance().airPlaneShow.RemoveListener(ShowListener(this, &TutorialAirPlane::Step3));
}

// The camera is freed before the base completion, so a tutorial started at that release keeps its own lock.
// Whatever became of the airplane, its event opens and the main page is released twice, as it was occupied.
void TutorialAirPlane::Complete() {
    if (_completed) return;
    _completed = true;
    StopWaitingForAirplane();
    Camera().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(kSdkId, TutorialKeyEnum::airPlane);
    TutorialCtrlBase::Complete();
    LogTutorialEvent("TutorialAirPlane3");
    Overlay().HideFinger();
    // Empty when the tutorial ended before Step3 accepted an airplane; there is then no layer to
    // restore.
    if (eng::GameObject* flyer = _airplane.Get()) {
        Plane().ResumeAirplaneSortingLayer(*flyer);
        Plane().ContinueForTutorial(*flyer);
    }
    EventMgr::Instance().airPlaneTutorialComplete.Invoke();
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
}

// The airPlaneShow listener is bound to a plain this, so it has to be off the event before the
// object goes.
void TutorialAirPlane::OnDestroy() { StopWaitingForAirplane(); }

}  // namespace game
