/*
 * Shows two texts, then leads the player through the upgrade window to a device's cell, its detail
 * window and the buy button, and closes with a last text. Taps move the chain on directly or start
 * listening for the window they open; the opening handler stores that window and runs the next
 * step some frames later. A missing button, cell or window ends the tutorial early instead of
 * leaving the player behind a mask. While the cell is lifted its grid layout is paused, and the
 * ways out of that step must switch it on again. The ends meet in Complete, which passes the chain
 * back to the manager.
 */
#include "game/tutorial/Tutorial3.h"

#include "engine/ui/Text.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialUpgradeWindows& Windows() { return TutorialSeams::Get<ITutorialUpgradeWindows>(); }

void InvisibleBlocker(TutorialOverlay& overlay) { overlay.ShowMask(0, true); }

}  // namespace

void Tutorial3::StartTutorial(Action obj) {
    // The base takes the callback before any step runs, so the steps can complete the tutorial
    // from then on.
    TutorialCtrlBase::StartTutorial(std::move(obj));
    TutorialSeams::Reports().ReportStartTutorial();
    TutorialSeams::Get<ITutorialGuests>().SetCanGenGuest(false);
    ITutorialCamera& camera = TutorialSeams::Get<ITutorialCamera>();
    // The lock comes before the camera is placed at the head of the queue, and Step1 shows its
    // text with the view already there.
    camera.LockCameraMove();
    camera.SetPos(TutorialSeams::Get<ITutorialZones>().GetQueueFirstPointForTutorial());
    Step1();
}

void Tutorial3::Step1() {
    eng::Ref<Tutorial3> self(this);
    Overlay().CommonShowWordAndClick(NewerWord(9), {0, 0}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialNewer10");
        self.Get()->Step2();
    }, 0.7f, true);
}

void Tutorial3::Step2() {
    eng::Ref<Tutorial3> self(this);
    Overlay().CommonShowWordAndClick(NewerWord(10), {0, 0}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialNewer11");
        self.Get()->Step3();
    }, 0.7f, true);
}

void Tutorial3::Step3() {
    TutorialOverlay& overlay = Overlay();
    eng::Button* upgrade = Windows().UpgradeButton();
    // A device that is already unlocked has nothing left to teach, so the tutorial ends here. The
    // coins of Step4 are not given on this path.
    if (DeviceDataHandler::Instance().IsDeviceUnlock(static_cast<parkObjIdEnum>(kDevice)) || !upgrade) {
        if (upgrade) LogUtil::Log("传送带设施已经解锁了，直接跳过");
        else LogUtil::LogErr("Newer3: no upgrade button; the belt step is skipped");
        // The texts before this step may have left their word and mask up, so the overlay is
        // cleared before the end.
        overlay.HideMask();
        overlay.HideWord();
        overlay.HideFinger();
        Complete();
        return;
    }
    overlay.HighLightUi(&upgrade->gameObject());
    overlay.ShowMask(0.7f, true);
    overlay.ShowFinger(upgrade->transform().position(), {});
    eng::Ref<Tutorial3> self(this);
    eng::Ref<eng::Button> button(upgrade);
    AddOnceTapHandler(*upgrade, [self, button] {
        Tutorial3* me = self.Get();
        if (!me) return;
        // The flag from this watch replaces the older one. OnUpgradeWindowOpen sets it, so that a
        // later failure of the same key is not taken for this tap's.
        me->_windowAnswered = me->WhenWindowFails(WindowPrefabKeyEnum::upgradeWindows,
                                                  me->SkipIfWindowFails(WindowPrefabKeyEnum::upgradeWindows));
        LogTutorialEvent("TutorialNewer12");
        TutorialOverlay& o = Overlay();
        InvisibleBlocker(o);
        o.HideWord();
        o.HideFinger();
        if (eng::Button* b = button.Get()) o.ResumeHighLightUi(&b->gameObject());
        if (WindowMgr* windows = WindowMgr::instance)
            windows->windowOpenEvent.AddListener(GameObjEvent::Listener::Method(me, &Tutorial3::OnUpgradeWindowOpen));
    });
}

void Tutorial3::OnUpgradeWindowOpen(eng::GameObject* go) {
    // Openings of other windows are ignored, and the listener stays for the right one.
    if (!go || !Windows().IsUpgradeWindow(*go)) return;
    _upgradeWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    // The wait for this window is over; without this, opening it again would run Step4 a second
    // time.
    StopListening();
    eng::Ref<Tutorial3> self(this);
    TimeMgr* time = TimeMgr::instance;
    if (!time) return;
    // Waits two frames by nesting: a window opened in frame 10 gets its Step4 in frame 12. That
    // gives the window time to build its page before the cell is looked up and scrolled to.
    time->NextFrameDo([self] {
        if (TimeMgr* t = TimeMgr::instance)
            t->NextFrameDo([self] {
                if (Tutorial3* me = self.Get()) me->Step4();
            });
    });
}

void Tutorial3::Step4() {
    // Comes before the cell is looked up, so the coins are given even if the cell turns out to be
    // missing.
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(BigNumber(kGiftCoins)));
    eng::GameObject* window = _upgradeWindow.Get();
    TutorialDeviceCell cell =
        window ? Windows().FirstDeviceCellAndScroll(*window, static_cast<parkObjIdEnum>(kDevice)) : TutorialDeviceCell{};
    TutorialOverlay& overlay = Overlay();
    // A window that has gone ends here as well, because the cell is then left empty. Past this
    // point the window is known to exist, which the tap handler below relies on.
    if (!cell.cell || !cell.showDetailButton) {
        LogUtil::LogErr("Newer3: the belt's cell is not on the device page");
        overlay.HideMask();
        overlay.HideFinger();
        Complete();
        return;
    }
    // The other cells keep their places while this one is lifted.
    if (eng::GameObject* parent = cell.cell->parent())
        if (auto* grid = parent->GetComponent<eng::GridLayoutGroup>(); grid && grid->enabled()) {
            // Just a grid that was enabled is switched off and remembered, so one that was already
            // off is not switched on later.
            grid->SetEnabled(false);
            _pausedGrid = eng::Ref<eng::GridLayoutGroup>(grid);
        }
    overlay.HighLightUi(cell.cell);
    overlay.ShowMask(0.7f, true);
    overlay.ShowFinger(cell.cell->transform().position(), {});
    if (cell.valueText) cell.valueText->color = {0.89f, 0.75f, 0.54f, 1};
    eng::Ref<Tutorial3> self(this);
    eng::Ref<eng::GameObject> lifted(cell.cell);
    // The handler is tied to the window too: if that closes before the tap, the second callback
    // ends the tutorial.
    AddOnceTapHandlerInWindow(*cell.showDetailButton, *window, [self, lifted] {
        Tutorial3* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialNewer13");
        TutorialOverlay& o = Overlay();
        InvisibleBlocker(o);
        // The cell returns to its place first and the grid is switched on after it, so the layout
        // runs with the cell back among its neighbours.
        if (eng::GameObject* c = lifted.Get()) o.ResumeHighLightUi(c);
        me->ResumeGridLayout();
        me->_windowAnswered = me->WhenWindowFails(WindowPrefabKeyEnum::detailWindow,
                                                  me->SkipIfWindowFails(WindowPrefabKeyEnum::detailWindow));
        if (WindowMgr* windows = WindowMgr::instance)
            windows->windowOpenEvent.AddListener(
                GameObjEvent::Listener::Method(me, &Tutorial3::OnDeviceDetailWindowOpen));
    }, [self] {
        if (Tutorial3* me = self.Get()) me->CompleteForMissing("the upgrade window closed before the belt's cell");
    });
}

void Tutorial3::OnDeviceDetailWindowOpen(eng::GameObject* go) {
    if (!go || !Windows().IsDeviceDetailWindow(*go)) return;
    // Kept for Step5, which finds the buy button through it a frame later.
    _deviceDetailWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    StopListening();
    eng::Ref<Tutorial3> self(this);
    if (TimeMgr* time = TimeMgr::instance)
        time->NextFrameDo([self] {
            if (Tutorial3* me = self.Get()) me->Step5();
        });
}

void Tutorial3::Step5() {
    eng::GameObject* window = _deviceDetailWindow.Get();
    eng::Button* buy = window ? Windows().DetailUpgradeButton(*window) : nullptr;
    TutorialOverlay& overlay = Overlay();
    // True for a missing button and for a detail window that closed during the frame of waiting.
    if (!buy) {
        LogUtil::LogErr("Newer3: the detail window has no buy button");
        overlay.HideMask();
        Complete();
        return;
    }
    overlay.HighLightUi(&buy->gameObject());
    // The mask is at 0 here, unlike the 0.7 of the earlier steps, so the detail window is not
    // darkened around the button.
    InvisibleBlocker(overlay);
    overlay.ShowFinger(buy->transform().position(), {});
    eng::Ref<Tutorial3> self(this);
    eng::Ref<eng::Button> button(buy);
    AddOnceTapHandlerInWindow(*buy, *window, [self, button] {
        Tutorial3* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialNewer14");
        TutorialOverlay& o = Overlay();
        if (eng::Button* b = button.Get()) o.ResumeHighLightUi(&b->gameObject());
        o.HideFinger();
        // The mask of Step5 is left up on purpose of the flow: it covers the pause in Step6 until
        // the last tap hides it.
        me->Step6();
    }, [self] {
        if (Tutorial3* me = self.Get()) me->CompleteForMissing("the detail window closed before the belt was bought");
    });
}

void Tutorial3::Step6() {
    eng::Ref<Tutorial3> self(this);
    // Leaves a pause after the purchase before the closing text appears; the tutorial is checked
    // again on the tap.
    After(2, [self] {
        Overlay().CommonShowWordAndClick(NewerWord(11), {0, -200}, [self] {
            Tutorial3* me = self.Get();
            if (!me) return;
            Overlay().HideMask();
            LogTutorialEvent("TutorialNewer15");
            me->Complete();
        }, 0.7f, true);
    });
}

// Can be called repeatedly: the reference is cleared after the first call, so later ones change
// nothing. The tap, Complete and OnDestroy all rely on that.
void Tutorial3::ResumeGridLayout() {
    if (eng::GridLayoutGroup* grid = _pausedGrid.Get()) grid->SetEnabled(true);
    _pausedGrid = {};
}

TutorialCtrlBase::Action Tutorial3::SkipIfWindowFails(const char* key) {
    eng::Ref<Tutorial3> self(this);
    // Captures the key as a bare pointer, so it must outlive the callback. The callers pass the
    // named window keys.
    return [self, key] {
        Tutorial3* me = self.Get();
        if (!me) return;
        // Stops listening before the end, so a window that still opens late does not start another
        // step.
        me->StopListening();
        me->CompleteForMissing(std::string("no ") + key + "; the belt step is skipped");
    };
}

void Tutorial3::ReleaseHeld() { ResumeGridLayout(); }

void Tutorial3::Complete() {
    // Comes first, so an end reached while the cell is lifted does not leave the device page with
    // its layout off.
    ResumeGridLayout();
    TutorialSeams::Reports().ReportCompleteTutorial(3, TutorialKeyEnum::newer3);
    TutorialCtrlBase::Complete();
    // The manager is told last, after the grid, the report and the base part are done.
    if (TutorialMgr* mgr = TutorialMgr::instance) mgr->CompleteNewerTutorial(*this);
}

// Removes both handlers whichever is bound, so the two opening handlers and the failure action can
// share it.
void Tutorial3::StopListening() {
    if (WindowMgr* windows = WindowMgr::instance) {
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &Tutorial3::OnUpgradeWindowOpen));
        windows->windowOpenEvent.RemoveListener(
            GameObjEvent::Listener::Method(this, &Tutorial3::OnDeviceDetailWindowOpen));
    }
}

// Covers a tutorial destroyed halfway: no handler keeps its address, and a paused grid is switched
// on again.
void Tutorial3::OnDestroy() {
    StopListening();
    ResumeGridLayout();
}

}  // namespace game
