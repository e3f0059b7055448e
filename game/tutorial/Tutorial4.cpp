/*
 * Runs a scripted lesson as a chain of callbacks: each step puts a word, finger or mask on the
 * overlay and leaves the next step to a tap, a timer, a camera move or a window event.
 * StartTutorial stops new guests and locks the camera, and Complete gives both back. A refill that
 * cannot happen, or taps that do not come in time, rejoin the main path at a later step. Deferred
 * callbacks hold an eng::Ref and check it before use, while the mascot and window listeners are
 * bound to the raw object and have to be removed by hand, at the latest in OnDestroy.
 */
#include "game/tutorial/Tutorial4.h"

#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialMascot& Mascot() { return TutorialSeams::Get<ITutorialMascot>(); }
ITutorialMainTask& Page() { return TutorialSeams::Get<ITutorialMainTask>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

// Zero opacity with the second argument true: the picture stays as it is while taps are held back,
// for the camera move and the window load. Step2 passes false instead, because the mascot has to
// stay tappable under its mask.
void InvisibleBlocker(TutorialOverlay& overlay) { overlay.ShowMask(0, true); }

}  // namespace

// The lock comes before the camera is placed; the scripted moves here and in Step1 are made while
// it is held.
void Tutorial4::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    TutorialSeams::Reports().ReportStartTutorial();
    TutorialSeams::Get<ITutorialGuests>().SetCanGenGuest(false);
    Camera().LockCameraMove();
    Camera().SetPos(TutorialSeams::Get<ITutorialZones>().GetQueueFirstPointForTutorial());
    Step1();
}

// Converted anew on each call, since the same park point lands elsewhere on the page once the
// camera has moved. With the mascot at y 300, a dy of -200 gives 100.
eng::Vector2 Tutorial4::BelowMascot(float dy) const {
    const eng::Vector2 at = TutorialSeams::MainPage().WorldToLocalPos(Mascot().Position());
    return {at.x, at.y + dy};
}

void Tutorial4::Step1() {
    InvisibleBlocker(Overlay());
    // The camera callback may come after the tutorial is gone. Get() then gives null and the chain
    // simply ends, where a captured this would dangle.
    eng::Ref<Tutorial4> self(this);
    Camera().FocusByParkObjId(kMascot, [self] {
        Tutorial4* me = self.Get();
        if (!me) return;
        // The mascot's own remaining clicks and clickCount start from the same number, before the
        // first tap can be counted.
        Mascot().SetRemainClickChanceForTutorial(me->clickCount);
        // The blocker from the top of Step1 stays up through this pause, so no tap reaches the
        // mascot before the word is shown.
        me->After(1.3f, [self] {
            Tutorial4* t = self.Get();
            if (!t) return;
            TutorialOverlay& o = Overlay();
            o.HideMask();
            o.ShowWordByLocalPos(NewerWord(12), t->BelowMascot(-200));
            t->Step2();
        });
    });
}

// A second entry would add the tap listener again, making one tap count twice, and would start
// another pass-on timer. hasClick stops it, and the two debug tags tell a first entry (1) from a
// repeated one (3).
void Tutorial4::Step2() {
    if (hasClick) {
        TutorialSeams::Reports().DebugTag(3);
        return;
    }
    hasClick = true;
    TutorialSeams::Reports().DebugTag(1);
    Page().BlockUpgradeBtnClick();
    TutorialOverlay& overlay = Overlay();
    // Dims the park but lets taps through, as the mascot below has to receive them.
    overlay.ShowMask(0.7f, false);
    // Lifted for the whole tapping step; the tap on word 14 in Step2Point5 puts the layer back.
    Mascot().SetSortingLayer("UIEffect");
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, Mascot().Position()), {});
    // With no event to listen to, no tap can be counted, but the timer below still carries the
    // tutorial on.
    if (PlainEvent* taps = Mascot().OnClick()) {
        taps->AddListener(PlainEvent::Listener::Method(this, &Tutorial4::OnMascotClick));
        listeningToMascot_ = true;
    } else {
        LogUtil::LogErr("Newer4: the park has no mascot to tap");
    }
    eng::Ref<Tutorial4> self(this);
    // The timer is not cancelled when the taps succeed. It then finds listeningToMascot_ false and
    // isPassStep2 true, so both calls return without doing anything.
    After(kPassOnSeconds, [self] {
        if (Tutorial4* me = self.Get()) {
            me->StopListeningToMascot();
            me->TryProcessIfNotPassClickMascotTutorial();
        }
    });
    UpdateToCheckClick();
}

// Counts down from 3: the first tap leaves 2 and the second 1, each shown in word 13, and the
// third reaches 0 and moves on. The first event is logged before the decrement, so it belongs to
// the first tap alone.
void Tutorial4::OnMascotClick() {
    LogUtil::Log("click mascot!");
    if (clickCount == 3) LogTutorialEvent("TutorialNewer16");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, Mascot().Position()), {});
    --clickCount;
    if (clickCount <= 0) {
        // Further taps are shut off until the refill window has opened or failed to; both of those
        // paths turn them on again.
        Mascot().SetCanClick(false);
        StopListeningToMascot();
        overlay.HideWord();
        overlay.HideMask();
        Step2Point5();
        LogTutorialEvent("TutorialNewer17");
        return;
    }
    overlay.ShowWordByLocalPos(StrUtil::ReplacePlaceHolders(NewerWord(13), {std::to_string(clickCount)}),
                               BelowMascot(-200));
}

// Looks once a frame and ends at the first touch found. A finger already down at the start counts
// too, because only the number of touches is read. isPassStep2 is read at the moment of the touch.
void Tutorial4::UpdateToCheckClick() {
    eng::Ref<Tutorial4> self(this);
    StartRoutine([self](int) {
        Tutorial4* me = self.Get();
        if (!me) return eng::Wait::Done();
        if (eng::Input::TouchCount() == 0) return eng::Wait::NextFrame();
        if (!me->isPassStep2) TutorialSeams::Reports().LogTutorial4Touch();
        return eng::Wait::Done();
    });
}

// The time-out's way into Step2Point5. The caller has already removed the tap listener, so a late
// third tap cannot enter that step a second time.
void Tutorial4::TryProcessIfNotPassClickMascotTutorial() {
    if (isPassStep2) return;
    LogUtil::Log("强制跳过第二部");
    TutorialSeams::Reports().LogTutorialMascotCantPassEvent();
    Mascot().SetCanClick(false);
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    overlay.HideMask();
    overlay.HideFinger();
    Page().ResumeUpgradeBtnClick();
    Step2Point5();
    LogTutorialEvent("TutorialNewer17");
}

// Entered either by the third tap or by the time-out. The flag is set first, as it is what turns
// the pending timer into a no-op and silences the touch report.
void Tutorial4::Step2Point5() {
    isPassStep2 = true;
    Page().ResumeUpgradeBtnClick();
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, Mascot().Position()), {});
    eng::Ref<Tutorial4> self(this);
    overlay.CommonShowWordAndClick(NewerWord(14), BelowMascot(-200), [self] {
        Tutorial4* me = self.Get();
        if (!me) return;
        Mascot().ResetSortingLayer();
        LogTutorialEvent("TutorialNewer18");
        TutorialOverlay& o = Overlay();
        // Covers the wait for the window to load; opening or failing takes it away.
        InvisibleBlocker(o);
        o.HideFinger();
        WindowMgr* windows = WindowMgr::instance;
        if (!windows) {
            LogUtil::LogErr("Newer4: no window manager for the mascot's window");
            return;
        }
        // Both listeners are in place before ShowAsync, so even an immediate opening is seen. The
        // awake event is used to swap the buttons, the open event to start Step3.
        windows->windowOpenEvent.AddListener(
            GameObjEvent::Listener::Method(me, &Tutorial4::OnMascotRecoverWindowOpen));
        windows->windowAwakeEvent.AddListener(
            GameObjEvent::Listener::Method(me, &Tutorial4::OnMascotRecoverWindowInit));
        // A window that cannot open goes on as one without a free button does.
        me->_windowAnswered = me->WhenWindowFails(WindowPrefabKeyEnum::deviceMascotHandFlushWindow, [self] {
            Tutorial4* t = self.Get();
            if (!t) return;
            // Taken off first, so that an opening reported later cannot start Step3 beside the
            // path chosen here.
            t->StopListeningToWindows();
            Overlay().HideMask();
            Mascot().SetCanClick(true);
            t->GoOnWithoutRefill();
        });
        windows->ShowAsync<WindowBase>(WindowPrefabKeyEnum::deviceMascotHandFlushWindow, nullptr, false, false,
                                       nullptr, true);
    }, 0.7f, true);
}

// The event is raised for other windows as well, so those are passed over and the listener stays
// on. The swap is done at awake because Step3 asks for the free button as soon as the window is
// open.
void Tutorial4::OnMascotRecoverWindowInit(eng::GameObject* go) {
    if (!go || !Page().IsMascotRecoverWindow(*go)) return;
    Page().HideAdBtnAndShowFreeBtn(*go);
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowAwakeEvent.RemoveListener(
            GameObjEvent::Listener::Method(this, &Tutorial4::OnMascotRecoverWindowInit));
}

void Tutorial4::OnMascotRecoverWindowOpen(eng::GameObject* go) {
    if (!go || !Page().IsMascotRecoverWindow(*go)) return;
    _mascotRecoverWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    Overlay().HideMask();
    Mascot().SetCanClick(true);
    // Removed before Step3, so opening this window again later does not run the step twice.
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenEvent.RemoveListener(
            GameObjEvent::Listener::Method(this, &Tutorial4::OnMascotRecoverWindowOpen));
    Step3();
}

// Looks the window up through its Ref, so a window already destroyed and a window without the
// button end in the same branch.
void Tutorial4::Step3() {
    eng::GameObject* window = _mascotRecoverWindow.Get();
    eng::Button* free = window ? Page().GetFreeBtnForTutorial(*window) : nullptr;
    TutorialOverlay& overlay = Overlay();
    if (!free) {
        LogUtil::LogErr("Newer4: the mascot's window has no free button");
        // A window left open would lie over the task step that follows.
        if (auto* w = window ? window->GetComponent<WindowBase>() : nullptr) w->Close();
        GoOnWithoutRefill();
        return;
    }
    // The button is lifted out before the blocker goes up, which leaves it as the one thing to
    // tap.
    overlay.HighLightUi(&free->gameObject());
    InvisibleBlocker(overlay);
    overlay.ShowFinger(free->transform().position(), {});
    eng::Ref<Tutorial4> self(this);
    eng::Ref<eng::Button> button(free);
    // The free tap refilled the mascot, and word 15 says so; a window gone before it refilled nothing.
    auto onward = [self](bool refilled) {
        Tutorial4* me = self.Get();
        if (!me) return;
        Overlay().HideMask();
        Overlay().HideFinger();
        if (refilled) me->Step4();
        else me->GoOnWithoutRefill();
    };
    // Two ways out: the tap restores the button's place and goes on with true, while the window
    // going away first goes on with false. Both end in onward, which clears the mask and the
    // finger.
    AddOnceTapHandlerInWindow(*free, *window, [button, onward] {
        LogTutorialEvent("TutorialNewer19");
        if (eng::Button* b = button.Get()) Overlay().ResumeHighLightUi(&b->gameObject());
        onward(true);
    }, [onward] { onward(false); });
}

// No refill happened, so the word telling that the mascot is rested again is left out.
void Tutorial4::GoOnWithoutRefill() {
    LogUtil::LogErr("Newer4: the mascot was not refilled; on to the task");
    Step5();
}

// Only the refilled path passes here; Step5 is where it meets the path without a refill.
void Tutorial4::Step4() {
    eng::Ref<Tutorial4> self(this);
    Overlay().CommonShowWordAndClick(NewerWord(15), BelowMascot(-150), [self] {
        Tutorial4* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialNewer20");
        me->Step5();
    }, 0, false);
}

void Tutorial4::Step5() {
    // Blocked for the second time; the tap on the main-task button lifts it, or Complete if that
    // button is not found.
    Page().BlockUpgradeBtnClick();
    TutorialOverlay& overlay = Overlay();
    if (eng::GameObject* image = Page().FlyTaskImg()) overlay.HighLightUi(image);
    // The picture is placed in world units, 1.5 above the camera, but the word in the main page's
    // units. If the camera's y converts to 40, the word stands at 40 - 250 = -210.
    const eng::Vector3 camera = Camera().CameraPosition();
    Page().SetFlyTaskImgToCenter(camera + eng::Vector3{0, 1.5f, 0});
    const float cameraY = TutorialSeams::MainPage().WorldToLocalPos(camera).y;
    eng::Ref<Tutorial4> self(this);
    overlay.CommonShowWordAndClick(NewerWord(16), {0, cameraY - 250}, [self] {
        if (Tutorial4* me = self.Get()) me->Step6();
    }, 0.7f, true);
}

void Tutorial4::Step6() {
    eng::Ref<Tutorial4> self(this);
    Page().SetFlyTaskToTargetPos([self] {
        Tutorial4* me = self.Get();
        if (!me) return;
        TutorialOverlay& overlay = Overlay();
        if (eng::GameObject* image = Page().FlyTaskImg()) overlay.ResumeHighLightUi(image);
        eng::GameObject* taskButton = Page().MainTaskButton();
        // The word goes 200 above the button: a button at y -500 puts it at -300, and with no
        // button it falls back to 200. It is worked out before the wait and carried along by
        // value.
        const eng::Vector2 wordPos{0, (taskButton ? overlay.LocalPosOfUi(*taskButton).y : 0) + 200};
        Page().ShowMainTaskBtn();
        me->After(0.1f, [self, wordPos] {
            // The button is asked for again after the wait instead of being kept from before it.
            Tutorial4* t = self.Get();
            eng::GameObject* button = Page().MainTaskButton();
            eng::Button* opener = Page().ShowMainTaskPageButton();
            if (!t) return;
            TutorialOverlay& o = Overlay();
            // With nothing to tap, the task window and the closing word are skipped, and Complete
            // gives back the upgrade button and the camera.
            if (!button || !opener) {
                LogUtil::LogErr("Newer4: the main page has no main-task button");
                o.HideMask();
                o.HideWord();
                t->Complete();
                return;
            }
            o.HighLightUi(button);
            LogTutorialEvent("TutorialNewer21");
            o.ShowWordByLocalPos(NewerWord(17), wordPos);
            o.ShowMask(0.7f, true);
            o.ShowFinger(button->transform().position(), {1, 0, 0});
            // The object lifted out and the button listened to are fetched separately, so the
            // highlight is undone on the former.
            eng::Ref<eng::GameObject> lifted(button);
            t->AddOnceTapHandler(*opener, [self, lifted] {
                Tutorial4* me2 = self.Get();
                if (!me2) return;
                LogTutorialEvent("TutorialNewer22");
                TutorialOverlay& o2 = Overlay();
                if (eng::GameObject* b = lifted.Get()) o2.ResumeHighLightUi(b);
                o2.HideFinger();
                // Nothing here opens the window: the tap itself does that, and this handler only
                // waits for the result.
                if (WindowMgr* windows = WindowMgr::instance)
                    windows->windowOpenEvent.AddListener(
                        GameObjEvent::Listener::Method(me2, &Tutorial4::OnMainTaskWindowShow));
                // A task window that cannot open leaves the tutorial where its close would.
                me2->_windowAnswered = me2->WhenWindowFails(WindowPrefabKeyEnum::mainTaskWindow, [self] {
                    Tutorial4* t = self.Get();
                    if (!t) return;
                    t->StopListeningToWindows();
                    // OnMainTaskWindowShow would have cleared word 17 and its mask, so the failing
                    // path has to do it.
                    Overlay().HideMask();
                    Overlay().HideWord();
                    t->ShowClosingWord();
                });
                Page().ResumeUpgradeBtnClick();
            });
        });
    });
}

// Trades the open listener for a close listener, so a close counts only after this window has been
// seen to open.
void Tutorial4::OnMainTaskWindowShow(eng::GameObject* go) {
    if (!go || !Page().IsMainTaskWindow(*go)) return;
    *_windowAnswered = true;
    if (WindowMgr* windows = WindowMgr::instance) {
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial4::OnMainTaskWindowShow));
        windows->windowCloseEvent.AddListener(GameObjEvent::Listener::Method(this, &Tutorial4::OnMainTaskWindowClose));
    }
    TutorialOverlay& overlay = Overlay();
    overlay.HideMask();
    overlay.HideFinger();
    overlay.HideWord();
}

void Tutorial4::OnMainTaskWindowClose(eng::GameObject* go) {
    if (!go || !Page().IsMainTaskWindow(*go)) return;
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowCloseEvent.RemoveListener(
            GameObjEvent::Listener::Method(this, &Tutorial4::OnMainTaskWindowClose));
    ShowClosingWord();
}

// Reached when the task window closes or when it could not open, so both end in Complete.
void Tutorial4::ShowClosingWord() {
    eng::Ref<Tutorial4> self(this);
    Overlay().CommonShowWordAndClick(NewerWord(18), {0, -200}, [self] {
        if (Tutorial4* me = self.Get()) me->Complete();
    }, 0, false);
}

// The manager is told last, once guests, upgrade button and camera have been given back. The
// camera is unlocked before it is sent to the mascot.
void Tutorial4::Complete() {
    TutorialSeams::Reports().ReportCompleteTutorial(4, TutorialKeyEnum::newer4);
    TutorialCtrlBase::Complete();
    TutorialSeams::Get<ITutorialGuests>().SetCanGenGuest(true);
    Page().ResumeUpgradeBtnClick();
    Camera().ResumeCameraMove();
    Camera().FocusBigByPos(Mascot().Position());
    if (TutorialMgr* mgr = TutorialMgr::instance) mgr->CompleteNewerTutorial(*this);
}

// The third tap, the timer and OnDestroy all call this; the flag lets only the first call after a
// successful AddListener do the removal.
void Tutorial4::StopListeningToMascot() {
    if (!listeningToMascot_) return;
    listeningToMascot_ = false;
    if (PlainEvent* taps = Mascot().OnClick())
        taps->RemoveListener(PlainEvent::Listener::Method(this, &Tutorial4::OnMascotClick));
}

// Which of the four are attached depends on the step reached, so all are removed. Each is built
// from the same object and method as when it was added, which is how the event finds it.
void Tutorial4::StopListeningToWindows() {
    WindowMgr* windows = WindowMgr::instance;
    if (!windows) return;
    windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial4::OnMascotRecoverWindowOpen));
    windows->windowAwakeEvent.RemoveListener(
        GameObjEvent::Listener::Method(this, &Tutorial4::OnMascotRecoverWindowInit));
    windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial4::OnMainTaskWindowShow));
    windows->windowCloseEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial4::OnMainTaskWindowClose));
}

// These listeners carry a plain this, without the check a Ref gives, so none may outlive the
// object.
void Tutorial4::OnDestroy() {
    StopListeningToMascot();
    StopListeningToWindows();
}

}  // namespace game
