/*
 * Walks the player from the upgrade button through the zone tab to the unlock of the beginner
 * slope, then waits until no window is showing. Taps and window events drive the steps: a tap
 * handler starts listening for the window it expects, and that window's opening runs the next
 * step. When a button or window is missing, the unlock is skipped and the tutorial still ends
 * through Finish, so the chain is not held up. The guest, the upgrade window and the flag for an
 * awaited window are shared between steps. Listeners are bound to this object and must come off in
 * OnDestroy.
 */
#include "game/tutorial/Tutorial2.h"

#include "game/core/events/EventMgr.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialUpgradeWindows& Windows() { return TutorialSeams::Get<ITutorialUpgradeWindows>(); }
ITutorialGuests& Guests() { return TutorialSeams::Get<ITutorialGuests>(); }

// The height of an element in the overlay's own coordinates, from which texts are offset. An
// upgrade button at -500 puts its text at -200, and a tab at 400 puts its text at 150.
float InterfaceY(TutorialOverlay& overlay, eng::GameObject& element) { return overlay.LocalPosOfUi(element).y; }

}  // namespace

void Tutorial2::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    TutorialSeams::Reports().ReportStartTutorial();
    Guests().SetCanGenGuest(false);
    ITutorialCamera& camera = TutorialSeams::Get<ITutorialCamera>();
    // Locked before Step1, because Step1 can reach Finish within this call, and Finish is what
    // releases the camera and the spawning again.
    camera.LockCameraMove();
    camera.SetPos(TutorialSeams::Get<ITutorialZones>().GetQueueFirstPointForTutorial());
    Step1();
}

void Tutorial2::Step1() {
    LogUtil::Log("第一步");
    // The guest is optional. Without one _guest stays empty, and the later code that needs it
    // returns early.
    if (eng::GameObject* guest = Guests().GenOneGuestByBehaviourForTutorial2()) {
        _guest = eng::Ref<eng::GameObject>(guest);
        Guests().UpdateFacing(*guest, false);
        Guests().SetSortingOrderLayer(*guest, "GameSceneTop");
        Guests().WalkStraightOnFootBy(*guest, {0.01f, 0.01f, 0});
    } else {
        LogUtil::LogErr("Newer2: no scripted guest; the slope opens without one");
    }
    // Heard from the first step until OnDestroy, not just until Finish, so the slope's unlock and
    // the guest's removal are still handled after the tutorial has ended.
    BindEvent();
    eng::Button* upgrade = Windows().UpgradeButton();
    TutorialOverlay& overlay = Overlay();
    if (!upgrade) {
        LogUtil::LogErr("Newer2: no upgrade button; the tutorial ends");
        Finish();
        return;
    }
    overlay.HighLightUi(&upgrade->gameObject());
    overlay.ShowMask(0.7f, true);
    overlay.ShowWordByLocalPos(NewerWord(6), {0, InterfaceY(overlay, upgrade->gameObject()) + 300});
    overlay.ShowFinger(upgrade->transform().position(), {});
    eng::Ref<Tutorial2> self(this);
    // The button is held by Ref as well, since the tap handler restores its highlight and the
    // button may have been destroyed by then.
    eng::Ref<eng::Button> button(upgrade);
    AddOnceTapHandler(*upgrade, [self, button] {
        Tutorial2* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialNewer6");
        TutorialOverlay& o = Overlay();
        o.HideMask();
        o.HideWord();
        if (eng::Button* b = button.Get()) o.ResumeHighLightUi(&b->gameObject());
        if (WindowMgr* windows = WindowMgr::instance)
            windows->windowOpenEvent.AddListener(GameObjEvent::Listener::Method(me, &Tutorial2::OnUpgradeWindowOpen));
        // Keeps the flag that belongs to this watch. OnUpgradeWindowOpen sets it, which tells the
        // watch that the window did open.
        me->_windowAnswered = me->WhenWindowFails(WindowPrefabKeyEnum::upgradeWindows, me->SkipIfWindowFails());
    });
}

void Tutorial2::OnUpgradeWindowOpen(eng::GameObject* go) {
    // The event reports other windows too; those are ignored and the listening goes on.
    if (!go || !Windows().IsUpgradeWindow(*go)) return;
    // Stored before Step2 runs, as Step2 and the later steps find their buttons through it.
    _upgradeWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial2::OnUpgradeWindowOpen));
    Step2();
}

void Tutorial2::Step2() {
    eng::GameObject* window = _upgradeWindow.Get();
    eng::Button* tab = window ? Windows().GetSelectZoneTagBtnForTutorial(*window) : nullptr;
    TutorialOverlay& overlay = Overlay();
    // Also the path for a window that has gone, since tab is null then. Step3 still gives the
    // coins and makes its own check for the unlock button.
    if (!tab) {
        LogUtil::LogErr("Newer2: the upgrade window has no zone tab");
        Step3();
        return;
    }
    overlay.HighLightUi(&tab->gameObject());
    overlay.ShowWordByLocalPos(NewerWord(7), {0, InterfaceY(overlay, tab->gameObject()) - 250});
    overlay.ShowMask(0.7f, true);
    overlay.ShowFinger(tab->transform().position(), {});
    eng::Ref<Tutorial2> self(this);
    eng::Ref<eng::Button> button(tab);
    // Without the window the tutorial goes on as it does when the window has no zone tab.
    AddOnceTapHandlerInWindow(*tab, *window, [self, button] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialNewer7");
        TutorialOverlay& o = Overlay();
        o.HideMask();
        o.HideWord();
        o.HideFinger();
        if (eng::Button* b = button.Get()) o.ResumeHighLightUi(&b->gameObject());
        // Step3 looks for the unlock button a frame after the tap, not in the middle of the tap's
        // handling.
        if (TimeMgr* time = TimeMgr::instance)
            time->NextFrameDo([self] {
                if (Tutorial2* me = self.Get()) me->Step3();
            });
    }, [self] {
        if (!self.Get()) return;
        Overlay().HideWord();
        Overlay().HideFinger();
        self.Get()->Step3();
    });
}

void Tutorial2::Step3() {
    // Given before the checks below, so a player whose slope is already unlocked gets the coins
    // too. An end reached before this step gives none.
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(BigNumber(kGiftCoins)));
    TutorialOverlay& overlay = Overlay();
    eng::GameObject* window = _upgradeWindow.Get();
    eng::Button* unlock = window ? Windows().GetUnlockSkiLowZoneBtnForTutorial(*window) : nullptr;
    // Either reason skips the step. A missing button is logged as an error even when the slope is
    // unlocked, because the log looks at the button alone.
    if (ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SkiLowZone) || !unlock) {
        if (unlock) LogUtil::Log("初级雪道已经解锁，直接跳过");
        else LogUtil::LogErr("Newer2: no unlock button for the beginner slope; the step is skipped");
        // OnAllWindowRemove is not listening yet, so this closing does not end the tutorial;
        // SkipUnlock does.
        if (window)
            if (auto* page = window->GetComponent<WindowBase>()) page->CloseWindow();
        SkipUnlock();
        return;
    }
    // The zone page scrolls to the slope's row first.
    eng::Ref<eng::Button> target(unlock);
    eng::Ref<Tutorial2> me(this);
    overlay.ShowMask(0, true);
    // The text and the finger are placed from the button's position, so pointing at it has to wait
    // until it stops moving.
    WhenSettled(unlock->gameObject(), [me, target] {
        if (me.Get() && target.Get()) me.Get()->PointAtUnlock(*target.Get());
    });
}

// Gathers the ends that leave the slope locked or find it unlocked. The guest joins the queue
// before Finish, which lets other guests spawn.
void Tutorial2::SkipUnlock() {
    TutorialOverlay& overlay = Overlay();
    overlay.HideMask();
    overlay.HideWord();
    overlay.HideFinger();
    LineUpGuest();
    Finish();
}

TutorialCtrlBase::Action Tutorial2::SkipIfWindowFails() {
    eng::Ref<Tutorial2> self(this);
    return [self] {
        Tutorial2* me = self.Get();
        if (!me) return;
        // Listeners go first, so a window that opens late cannot start a step of a tutorial that
        // has already finished.
        me->StopListeningToWindows();
        me->SkipUnlock();
    };
}

void Tutorial2::PointAtUnlock(eng::Button& unlockButton) {
    eng::Button* unlock = &unlockButton;
    eng::GameObject* window = _upgradeWindow.Get();
    // The window may have closed during the wait for scrolling, and the tap handler below needs
    // it.
    if (!window) {
        LogUtil::LogErr("Newer2: the upgrade window closed before its unlock; the step is skipped");
        return SkipUnlock();
    }
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(&unlock->gameObject());
    overlay.ShowWordByLocalPos(NewerWord(8), {0, InterfaceY(overlay, unlock->gameObject()) - 250});
    overlay.ShowMask(0.7f, true);
    overlay.ShowFinger(unlock->transform().position(), {});
    eng::Ref<Tutorial2> self(this);
    eng::Ref<eng::Button> button(unlock);
    AddOnceTapHandlerInWindow(*unlock, *window, [self, button] {
        Tutorial2* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialNewer8");
        TutorialOverlay& o = Overlay();
        // The mask stays up at 0 after the tap until the congratulation window opens or SkipUnlock
        // clears it.
        o.ShowMask(0, true);
        o.HideWord();
        o.HideFinger();
        if (eng::Button* b = button.Get()) o.ResumeHighLightUi(&b->gameObject());
        if (WindowMgr* windows = WindowMgr::instance)
            windows->windowOpenEvent.AddListener(GameObjEvent::Listener::Method(me, &Tutorial2::OnCongratulation));
        me->_windowAnswered =
            me->WhenWindowFails(WindowPrefabKeyEnum::congUnlockZoneWindow, me->SkipIfWindowFails());
    }, [self] {
        if (Tutorial2* me = self.Get()) me->SkipUnlock();
    });
}

void Tutorial2::OnCongratulation(eng::GameObject* go) {
    if (!go || !Windows().IsZoneCongratulationWindow(*go)) return;
    *_windowAnswered = true;
    Overlay().HideMask();
    LineUpGuest();
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial2::OnCongratulation));
    // Listening for closings starts here, so windows closed earlier in the tutorial do not count
    // towards its end.
    EventMgr::Instance().windowClose.AddListener(WindowEvent::Listener::Method(this, &Tutorial2::OnAllWindowRemove));
}

// Does nothing once the guest is gone. The guest's tutorial step is completed before the queue
// accepts it.
void Tutorial2::LineUpGuest() {
    eng::GameObject* guest = _guest.Get();
    if (!guest) return;
    Guests().CompleteTutorial2Step(*guest);
    TutorialSeams::Get<ITutorialZones>().AcceptGuestInFirstLineUpPointForTutorial(*guest);
}

void Tutorial2::OnAllWindowRemove(WindowBase*) {
    WindowMgr* windows = WindowMgr::instance;
    // Counts what still shows after a closing. With the upgrade window left under the
    // congratulation, the first closing gives 1 and waits, and the next gives 0 and ends the
    // tutorial. Without a window manager the count is 0.
    const int open = windows ? windows->GetCurShowingWindowNum() : 0;
    if (open > 0) {
        LogUtil::Log("当前还有" + std::to_string(open) + "个窗口");
        return;
    }
    LogTutorialEvent("TutorialNewer9");
    // Removed before Finish so that a later closing cannot finish the tutorial a second time.
    EventMgr::Instance().windowClose.RemoveListener(
        WindowEvent::Listener::Method(this, &Tutorial2::OnAllWindowRemove));
    Finish();
}

// The end that the steps use. Complete alone reports and closes the base part; spawning and the
// camera are released here. The manager is told last, when both are free for whatever follows.
void Tutorial2::Finish() {
    Complete();
    LogUtil::Log("第二段教程结束");
    Guests().SetCanGenGuest(true);
    TutorialSeams::Get<ITutorialCamera>().ResumeCameraMove();
    if (TutorialMgr* mgr = TutorialMgr::instance) mgr->CompleteNewerTutorial(*this);
}

void Tutorial2::Complete() {
    TutorialSeams::Reports().ReportCompleteTutorial(2, TutorialKeyEnum::newer2);
    TutorialCtrlBase::Complete();
}

void Tutorial2::BindEvent() {
    EventMgr& events = EventMgr::Instance();
    events.designerZoneUnlock.AddListener(ParkObjIdEvent::Listener::Method(this, &Tutorial2::DestroyLayer));
    events.guestRemove.AddListener(GuestEvent::Listener::Method(this, &Tutorial2::OnGuestRemove));
}

// Covers the listeners of BindEvent and those the steps added later, without tracking which are
// bound at the moment.
void Tutorial2::RemoveEvent() {
    EventMgr& events = EventMgr::Instance();
    events.designerZoneUnlock.RemoveListener(ParkObjIdEvent::Listener::Method(this, &Tutorial2::DestroyLayer));
    events.guestRemove.RemoveListener(GuestEvent::Listener::Method(this, &Tutorial2::OnGuestRemove));
    events.windowClose.RemoveListener(WindowEvent::Listener::Method(this, &Tutorial2::OnAllWindowRemove));
    StopListeningToWindows();
}

// Drops both window handlers, since the same failure action serves the upgrade window and the
// congratulation.
void Tutorial2::StopListeningToWindows() {
    if (WindowMgr* windows = WindowMgr::instance) {
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial2::OnUpgradeWindowOpen));
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial2::OnCongratulation));
    }
}

void Tutorial2::DestroyLayer(parkObjIdEnum parkObjId) {
    if (parkObjId != parkObjIdEnum::SkiLowZone || !TimeMgr::instance || !_guest.Get()) return;
    // Stops an earlier timer first, so a repeated unlock event does not leave two running.
    StopInterval();
    // The callback gets its own Ref to the guest and does not use the tutorial, so it has nothing
    // to do with this object's lifetime.
    eng::Ref<eng::GameObject> guest = _guest;
    _layerInterval = TimeMgr::instance->IntervalByTimer(kLayerResumeInterval, [guest] {
        if (eng::GameObject* g = guest.Get()) Guests().ResumeSortOrderLayer(*g);
    });
}

// The pooled guest moves on to other visits once removed: its layers are no longer this tutorial's to reset.
void Tutorial2::OnGuestRemove(Guest* guest) {
    eng::GameObject* object = Guests().ObjectOf(guest);
    // Other guests leave the park as well; just the scripted one matters here.
    if (!object || object != _guest.Get()) return;
    StopInterval();
    // With the reference empty, LineUpGuest and DestroyLayer also do nothing from now on.
    _guest = {};
}

void Tutorial2::StopInterval() {
    // The timer is taken from the manager while the shared pointer still holds it, and released
    // after that. With the manager already gone, the release is all that is left to do.
    if (_layerInterval && TimeMgr::instance) TimeMgr::instance->RemoveCountDownTimer(_layerInterval.get());
    _layerInterval.reset();
}

void Tutorial2::OnDestroy() {
    // The listeners are bound to this object's address, so none may outlive it.
    RemoveEvent();
    StopInterval();
}

}  // namespace game
