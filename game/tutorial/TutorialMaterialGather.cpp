/*
 * Leads the player from the material button to the gathering site, then through the site's window
 * to a collected gathering. Steps 1 and 2 work in the park with camera moves and timers; from
 * OnWindowShow on, the steps look up their buttons in the kept window. Step 2 and the window wait
 * use listeners that must be taken off again, which StopListening does for every way out. Any
 * missing object goes to Abort, which clears the overlay and then completes the tutorial like a
 * normal end.
 */
#include "game/tutorial/TutorialMaterialGather.h"

#include "engine/core/GameObject.h"
#include "engine/ui/GridLayoutGroup.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialLiftedTapStep.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"

namespace game {
namespace {

constexpr const char* kUiEffect = "UIEffect";

ITutorialMaterialGather& Gather() { return TutorialSeams::Get<ITutorialMaterialGather>(); }

std::string StepText(int n) {
    return LocalizationMgr::GetText(LocalizationKeyEnum::tutorialMaterialGather + std::to_string(n));
}

// Falls back to the zero vector without a site, so callers for whom that matters check Site()
// first.
eng::Vector3 SitePos() {
    eng::GameObject* site = Gather().Site();
    return site ? site->transform().position() : eng::Vector3{};
}

}  // namespace

void TutorialMaterialGather::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    Overlay().ShowMask(0, true);
    eng::Ref<TutorialMaterialGather> self(this);
    // Step1 is queued here but runs only in the next frame, so the camera lock and the start
    // report below still come before it.
    if (TimeMgr* time = TimeMgr::instance)
        time->NextFrameDo([self] {
            TutorialMaterialGather* me = self.Get();
            if (!me) return;
            me->Step1();
            LogTutorialEvent("TutorialMaterialGather0");
        });
    TutorialSeams::Get<ITutorialCamera>().LockCameraMove();
    TutorialSeams::Reports().ReportStartTutorial();
}

// The button group is shown first and the button fetched in its callback, because the button is
// wanted only once the group is ready.
void TutorialMaterialGather::Step1() {
    eng::Ref<TutorialMaterialGather> self(this);
    TutorialSeams::Get<ITutorialRightBottomButtons>().ShowBtnGroupForTutorial([self] {
        TutorialMaterialGather* me = self.Get();
        if (!me) return;
        eng::Button* material =
            TutorialSeams::Get<ITutorialRightBottomButtons>().GetBtnForTutorial(TutorialRightBottomButton::Material);
        if (!material) return me->Abort("Tutorial material gather step 1 error: no material button");
        eng::GameObject& button = material->gameObject();
        Overlay().ShowMask(0.7f, true);
        // The word sits 200 above the button: a button at local y -600 gives a word at y -400.
        LiftedTapStep(*me, button, StepText(1), {0, Overlay().LocalPosOfUi(button).y + 200}, [self](eng::GameObject*) {
            // No null check is needed, since LiftedTapStep runs this only while its owner exists.
            TutorialMaterialGather* m = self.Get();
            LogTutorialEvent("TutorialMaterialGather1");
            // The tap has just hidden the mask. It is put back at 0 to stay up while the camera
            // travels.
            Overlay().ShowMask(0, true);
            // Checked before the camera moves, as SitePos would otherwise send it to the zero
            // point.
            if (!Gather().Site()) return m->Abort("Tutorial material gather step 1 error: no gathering site");
            TutorialSeams::Get<ITutorialCamera>().FocusByPos(SitePos(), TutorialFocusLevel::Normal, [self] {
                if (TutorialMaterialGather* g = self.Get()) g->After(0.3f, [self] { self.Get()->Step2(); });
            });
        });
    });
}

// Waits for a click on the site. A tap on the site, a tap anywhere and the timer below all end in
// OnSiteClick through the site's click event.
void TutorialMaterialGather::Step2() {
    ITutorialReports& reports = TutorialSeams::Reports();
    reports.DebugTag(21);
    PlainEvent* siteTap = Gather().SiteClickEvent();
    if (!siteTap) return Abort("Tutorial material gather step 2 error: the site takes no taps");
    // Brings the site forward for this step; OnSiteClick and Abort both put it back.
    Gather().SetSiteLockedLookLayer(kUiEffect);
    TutorialOverlay& overlay = Overlay();
    overlay.ShowMask(0.7f, true);
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, SitePos()), {});
    reports.DebugTag(22);
    // Added before the word's tap is armed, because that tap only clicks the site and relies on
    // this listener to move on.
    siteTap->AddListener(PlainEvent::Listener::Method(this, &TutorialMaterialGather::OnSiteClick));
    // Unlike most words here this one follows the site in x too: a site at (100, 50) puts it at
    // (100, -450).
    const eng::Vector2 site = TutorialSeams::MainPage().WorldToLocalPos(SitePos());
    overlay.CommonShowWordAndClick(StepText(2), {site.x, site.y - 500}, [] { Gather().ClickSite(); }, 0.7f, true);
    eng::Ref<TutorialMaterialGather> self(this);
    After(kStep2Fallback, [self] {
        TutorialMaterialGather* me = self.Get();
        // The timer is not cancelled by a tap, so it still fires after 10 s. Without this flag it
        // could press the full-screen catcher while a later step is using it.
        if (me->_hasClickStep2) {
            LogUtil::Log("已经过了第二步");
            return;
        }
        TutorialSeams::Reports().DebugTag(20);
        // As the player's tap anywhere would.
        if (eng::Button* catcher = Overlay().fullScreenClickMask.Get()) catcher->onClick.Invoke();
    });
}

// Ends step 2 and, after 4 s, clicks the site a second time to bring up its window.
void TutorialMaterialGather::OnSiteClick() {
    _hasClickStep2 = true;
    LogTutorialEvent("TutorialMaterialGather2");
    TutorialOverlay& overlay = Overlay();
    overlay.HideFinger();
    // Has to happen before the second click below, which would otherwise run this method again and
    // start another round.
    if (PlainEvent* siteTap = Gather().SiteClickEvent())
        siteTap->RemoveListener(PlainEvent::Listener::Method(this, &TutorialMaterialGather::OnSiteClick));
    overlay.ShowMask(0, true);
    Gather().ResumeSiteLockedLookLayer();
    overlay.HideWord();
    eng::Ref<TutorialMaterialGather> self(this);
    After(4, [self] {
        TutorialMaterialGather* me = self.Get();
        if (WindowMgr* windows = WindowMgr::instance)
            windows->windowOpenEvent.AddListener(
                GameObjEvent::Listener::Method(me, &TutorialMaterialGather::OnWindowShow));
        // Covers the case where the window never opens. OnWindowShow sets the returned flag, so a
        // failure after a successful opening is ignored.
        me->_windowAnswered = me->WhenWindowFails(WindowPrefabKeyEnum::gatherMaterialWindow, [self] {
            if (TutorialMaterialGather* t = self.Get()) t->Abort("Tutorial material gather error: no gathering window");
        });
        // Comes last, after the open listener and the failure wait are in place, so neither
        // outcome can slip past.
        Gather().ClickSite();
    });
}

void TutorialMaterialGather::OnWindowShow(eng::GameObject* go) {
    // The event fires for other windows too. They are passed over and the listener stays on for
    // the right one.
    if (!go || !Gather().IsGatherWindow(*go)) return;
    gatherMaterialWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    // Taken off at the first match, so opening the window again later does not start Step3 a
    // second time.
    StopListening();
    eng::Ref<TutorialMaterialGather> self(this);
    if (TimeMgr* time = TimeMgr::instance)
        time->NextFrameDo([self] {
            if (TutorialMaterialGather* me = self.Get()) me->Step3();
        });
}

// Explains the board as a whole; the tap only moves on and picks nothing.
void TutorialMaterialGather::Step3() {
    eng::GameObject* window = gatherMaterialWindow.Get();
    eng::GameObject* board = window ? Gather().MaterialBoard(*window) : nullptr;
    if (!board) return Abort("Tutorial material gather step 3 error: the window has no material board");
    eng::Ref<TutorialMaterialGather> self(this);
    LiftedTapStep(*this, *board, StepText(3), {0, -350}, [self](eng::GameObject*) {
        LogTutorialEvent("TutorialMaterialGather3");
        self.Get()->Step4();
    });
}

void TutorialMaterialGather::Step4() {
    eng::GameObject* window = gatherMaterialWindow.Get();
    // A missing window yields a default entry, so the one check below covers both cases and
    // `window` can be used freely after it.
    TutorialMaterialEntry first = window ? Gather().FirstMaterialEntry(*window) : TutorialMaterialEntry{};
    if (!first.entry || !first.btn) return Abort("Tutorial material gather step 4 error: no material entry");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(first.entry->transform().position(), {});
    // The other entries keep their places while this one is lifted.
    if (eng::GameObject* list = Gather().MaterialList(*window))
        if (auto* grid = list->GetComponentInChildren<eng::GridLayoutGroup>(true)) grid->SetEnabled(false);
    overlay.ShowMask(0.7f, true);
    overlay.HighLightUi(first.entry);
    overlay.ShowWordByLocalPos(StepText(4), {0, overlay.LocalPosOfUi(*first.entry).y + 250});
    eng::Ref<TutorialMaterialGather> self(this);
    eng::Ref<eng::GameObject> lifted(first.entry);
    AddOnceTapHandlerInWindow(*first.btn, *window, [self, lifted] {
        TutorialMaterialGather* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialMaterialGather4");
        // Only the lift is undone. The word, finger and mask stay, and Step5 moves the word and
        // finger to its own button.
        if (eng::GameObject* e = lifted.Get()) Overlay().ResumeHighLightUi(e);
        me->Step5();
    }, WindowGone());
}

void TutorialMaterialGather::Step5() {
    eng::GameObject* window = gatherMaterialWindow.Get();
    eng::Button* quick = window ? Gather().FreeQuickBtn(*window) : nullptr;
    if (!quick) return Abort("Tutorial material gather step 5 error: no free speed-up button");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowWordByLocalPos(StepText(5), {0, overlay.LocalPosOfUi(quick->gameObject()).y + 200});
    overlay.ShowFinger(quick->transform().position(), {});
    overlay.HighLightUi(&quick->gameObject());
    // Shows the button even if the window had it hidden, since the step can't go on without a tap
    // on it.
    quick->gameObject().SetActive(true);
    eng::Ref<TutorialMaterialGather> self(this);
    eng::Ref<eng::Button> lifted(quick);
    AddOnceTapHandlerInWindow(*quick, *window, [self, lifted] {
        TutorialMaterialGather* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialMaterialGather5");
        if (eng::Button* b = lifted.Get()) Overlay().ResumeHighLightUi(&b->gameObject());
        me->Step6();
    }, WindowGone());
}

void TutorialMaterialGather::Step6() {
    eng::GameObject* window = gatherMaterialWindow.Get();
    // Looked up again only for its height; unlike the collect button it may be missing here
    // without ending the tutorial.
    eng::Button* quick = window ? Gather().FreeQuickBtn(*window) : nullptr;
    eng::Button* gain = window ? Gather().GainBtn(*window) : nullptr;
    if (!gain) return Abort("Tutorial material gather step 6 error: no collect button");
    TutorialOverlay& overlay = Overlay();
    // The word keeps the speed-up button's height.
    const float wordY = quick ? overlay.LocalPosOfUi(quick->gameObject()).y + 200 : 200;
    overlay.ShowWordByLocalPos(StepText(6), {0, wordY});
    overlay.ShowFinger(gain->transform().position(), {});
    overlay.HighLightUi(&gain->gameObject());
    eng::Ref<TutorialMaterialGather> self(this);
    eng::Ref<eng::Button> lifted(gain);
    AddOnceTapHandlerInWindow(*gain, *window, [self, lifted] {
        TutorialMaterialGather* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialMaterialGather6");
        TutorialOverlay& o = Overlay();
        if (eng::Button* b = lifted.Get()) o.ResumeHighLightUi(&b->gameObject());
        // Step7 points at nothing, so the finger goes now.
        o.HideFinger();
        me->Step7();
    }, WindowGone());
}

// A closing word at the centre. It waits on no button of the window, so closing the window no
// longer aborts the tutorial.
void TutorialMaterialGather::Step7() {
    eng::Ref<TutorialMaterialGather> self(this);
    Overlay().CommonShowWordAndClick(StepText(7), {0, 0}, [self] {
        TutorialMaterialGather* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialMaterialGather7");
        me->Complete();
    }, 0.7f, true);
}

// Shared by steps 4 to 6. Step 3 does without it, because its tap may land anywhere.
TutorialCtrlBase::Action TutorialMaterialGather::WindowGone() {
    eng::Ref<TutorialMaterialGather> self(this);
    return [self] {
        if (TutorialMaterialGather* me = self.Get()) me->Abort("Tutorial material gather error: the window closed");
    };
}

// Can be called from any step, so it hides the word, finger and mask and restores the site's layer
// whichever of them were in use.
void TutorialMaterialGather::Abort(const std::string& why) {
    LogUtil::LogErr(why);
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    overlay.HideFinger();
    overlay.HideMask();
    Gather().ResumeSiteLockedLookLayer();
    Complete();
}

// Reached from Step7 and from Abort alike, so an aborted run is reported as completed too. The
// number 8 matches the key's place in TutorialKeyEnum::all (index 7, plus 1).
void TutorialMaterialGather::Complete() {
    StopListening();
    TutorialCtrlBase::Complete();
    LogUtil::Log("完成");
    TutorialSeams::Get<ITutorialCamera>().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(8, TutorialKeyEnum::materialGather);
}

// Takes off both listeners without asking which are on; an abort in step 1, for example, comes
// here before either was added.
void TutorialMaterialGather::StopListening() {
    if (WindowMgr* windows = WindowMgr::instance)
        windows->windowOpenEvent.RemoveListener(
            GameObjEvent::Listener::Method(this, &TutorialMaterialGather::OnWindowShow));
    if (PlainEvent* siteTap = Gather().SiteClickEvent())
        siteTap->RemoveListener(PlainEvent::Listener::Method(this, &TutorialMaterialGather::OnSiteClick));
}

// These listeners are bound to the object itself, not through a Ref like the lambdas, so they must
// not outlive it.
void TutorialMaterialGather::OnDestroy() { StopListening(); }

}  // namespace game
