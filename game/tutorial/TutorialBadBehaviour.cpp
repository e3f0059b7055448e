/*
 * Runs a scripted lesson as a chain of callbacks: a step puts a word, finger or mask on the shared
 * overlay and leaves the next step to a tap, a timer, a game event or a window event.
 * StartTutorial stages the fallen guest and fetches its marker; the steps then move from a mark to
 * the guest, the praise bar, the mailbox and the closing texts. Step callbacks usually look the
 * tutorial up through a Ref when they fire, as it may be gone by then. Objects shared between
 * steps sit in Ref members and are looked up again at use. The run ends in Complete, or in Abandon
 * when the fall cannot be staged.
 */
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialBadBehaviour.h"

#include <cmath>
#include <memory>
#include <utility>

#include "game/core/config/GuestBadBehaviourConfigMgr.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/config/SortingOrderNameEnum.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialBadBehaviourUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialMisbehaviour& Guests() { return TutorialSeams::Get<ITutorialMisbehaviour>(); }
ITutorialPraiseText& PraiseText() { return TutorialSeams::Get<ITutorialPraiseText>(); }
ITutorialPraiseBar& Page() { return TutorialSeams::Get<ITutorialPraiseBar>(); }
ITutorialMailBox& Mail() { return TutorialSeams::Get<ITutorialMailBox>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

std::string BadWord(int n) { return TutorialCtrlBase::Word(LocalizationKeyEnum::tutorialBadBehaviourWord, n); }

constexpr float kOpacity = 0.7f;
constexpr float kHoleSize = 200;

}  // namespace

// ---- start ----

void TutorialBadBehaviour::StartTutorial(Action obj) {
    // The base occupies the main page, so from here the run has to end through Complete or
    // Abandon, which release it. The base ignores the action, so `obj` is not run.
    TutorialCtrlBase::StartTutorial(std::move(obj));
    eng::GameObject* guest = Guests().GenOneGuestForBadBehaviourTutorial();
    // Stored before the check, so that a guest who exists but is not on the fall step is handed
    // back by ReleaseHeld when Abandon runs.
    _guest = eng::Ref<eng::GameObject>(guest);
    if (!guest || !Guests().IsOnFallStep(*guest))
        return Abandon("bad behaviour tutorial error, bad fall behaviour is null");
    _originCameraOrzSize = Camera().GetCurOrzSize();
    eng::Ref<TutorialBadBehaviour> self(this);
    TutorialSeams::Reports().ReportStartTutorial();
    Guests().GetBadBehaviourObj(*guest, [self](eng::GameObject* marker) {
        if (TutorialBadBehaviour* me = self.Get()) me->OnBadBehaviourObj(marker);
    });
}

// Either object may be missing by the time the callback fires. No step has been shown yet, and
// Abandon leaves the key unrecorded, so the tutorial can be offered again.
void TutorialBadBehaviour::OnBadBehaviourObj(eng::GameObject* marker) {
    if (!marker || !_guest.Get()) return Abandon("bad behaviour tutorial error, the fallen guest has no marker");
    Guests().PauseForTutorial(*marker);
    _badBehaviourObj = eng::Ref<eng::GameObject>(marker);
    Camera().LockCameraMove();
    _cameraLocked = true;
    Step1();
}

// Clearing the reference and the flag makes a second call do nothing, and a run abandoned before
// the lock leaves the camera alone.
void TutorialBadBehaviour::ReleaseHeld() {
    if (eng::GameObject* guest = _guest.Get()) Guests().CompleteTutorial(*guest);
    _guest = {};
    if (_cameraLocked) Camera().ResumeCameraMove();
    _cameraLocked = false;
}

// ---- the fake mark ----

void TutorialBadBehaviour::Step1() {
    // Used without a null check here and in ShowSosBubble: OnBadBehaviourObj, the one caller, has
    // checked the guest in the same call.
    eng::GameObject* guest = _guest.Get();
    ShowSosBubble();
    eng::Ref<TutorialBadBehaviour> self(this);
    PraiseText().PlayReducePraiseValueTextEffect(Guests().GetObjPos(*guest) + eng::Vector3{1, 0.5f, 0},
                                                 [self](eng::GameObject* effect) {
                                                     // Step2 plays the loss on this effect. One that
                                                     // arrives after the tutorial has gone would have no
                                                     // holder, so it is completed at once.
                                                     if (TutorialBadBehaviour* me = self.Get())
                                                         me->_reduceTextEffect = eng::Ref<eng::GameObject>(effect);
                                                     else if (effect)
                                                         PraiseText().Complete(*effect);
                                                 });
    Overlay().ShowMask(kOpacity, true);
    Guests().CreateFakeBadExclamationMarks([self](eng::GameObject* fakeMark) {
        if (TutorialBadBehaviour* me = self.Get()) me->ShowFakeMark(fakeMark);
        else if (fakeMark) eng::Object::Destroy(fakeMark);
    });
}

void TutorialBadBehaviour::ShowSosBubble() {
    eng::Ref<TutorialBadBehaviour> self(this);
    Guests().ShowBubbleForBadBehaviour(*_guest.Get(), "Sos", [self](eng::GameObject* bubble) {
        TutorialBadBehaviour* me = self.Get();
        // Null when the tutorial is gone as well as when its guest is, so past the check below
        // `me` is known to exist. A bubble too late for either is removed.
        eng::GameObject* guest = me ? me->_guest.Get() : nullptr;
        if (!bubble) return;
        if (!guest) {
            Guests().RemoveBubble(*bubble);
            return;
        }
        me->_guestBubbleForBadBehaviour = eng::Ref<eng::GameObject>(bubble);
        Guests().SetBubbleSortingLayer(*bubble, SortingOrderNameEnum::uiEffect);
        Guests().SetSortingLayerForTutorial(*guest, SortingOrderNameEnum::uiEffect);
    });
}

// Without a button the player could not go on, so the tutorial completes instead of waiting. The
// object is destroyed here because `_fakeMark` does not hold it yet.
void TutorialBadBehaviour::ShowFakeMark(eng::GameObject* fakeMark) {
    auto* button = fakeMark ? fakeMark->GetComponent<eng::Button>() : nullptr;
    if (!button) {
        if (fakeMark) eng::Object::Destroy(fakeMark);
        return CompleteForMissing("no exclamation mark to tap");
    }
    _fakeMark = eng::Ref<eng::GameObject>(fakeMark);
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(fakeMark);
    // The position is held until OnFakeMarkTap clears it. Without a slot the mark stays where it
    // was created and its own height places the word; a height of 120 gives 120 - 350 = -230.
    eng::GameObject* slot = Page().OccupyExclamationMarkPos();
    if (slot) fakeMark->transform().SetPosition(slot->transform().position());
    const float slotY = overlay.LocalPosOfUi(slot ? *slot : *fakeMark).y;
    overlay.ShowFinger(fakeMark->transform().position(), {0.4f, -0.4f, 0});
    overlay.ShowWordByLocalPos(BadWord(1), {0, slotY - 350});
    AddOnceTapHandler(*button, Then(&TutorialBadBehaviour::OnFakeMarkTap));
}

void TutorialBadBehaviour::OnFakeMarkTap() {
    Page().ClickExclamationMarkForTutorial();
    TutorialOverlay& overlay = Overlay();
    overlay.HideFinger();
    overlay.HideWord();
    After(1, Then(&TutorialBadBehaviour::Step1point5));
    if (eng::GameObject* fakeMark = _fakeMark.Get()) eng::Object::Destroy(fakeMark);
    _fakeMark = {};
    Page().ClearExclamationMarkPos();
}

// ---- the fallen guest ----

void TutorialBadBehaviour::Step1point5() {
    // A guest at interface y 50 puts the word at 50 - 200 = -150.
    WordThenStep(BadWord(2), GuestY() - 200, "TutorialBadBehaviour1", &TutorialBadBehaviour::Step2);
}

void TutorialBadBehaviour::Step2() {
    // The effect is optional: if it has not arrived or is gone, no loss is played and the step
    // still goes on.
    if (eng::GameObject* effect = _reduceTextEffect.Get()) {
        const GuestBadBehaviourConfig* fall =
            GuestBadBehaviourConfigMgr::Instance().GetGuestBadBehaviourConfig(GuestBehaviorEnum::Fall);
        PraiseText().PlayOnceTextEffectForTutorial(*effect, fall ? fall->subtractPraiseValue : kDefaultPraiseLoss,
                                                   SortingOrderNameEnum::top);
    }
    eng::GameObject* guest = _guest.Get();
    if (!guest) return CompleteForMissing("the fallen guest is gone");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowFinger(OverlayPosOfParkPos(overlay, Guests().GetObjPos(*guest)), {});
    eng::Ref<TutorialBadBehaviour> self(this);
    // The tap clears what earlier steps set up around the guest, and the marker paused in
    // OnBadBehaviourObj resumes, all before Step3 asks for the guest's event.
    overlay.CommonShowWordAndClick(BadWord(3), {0, GuestY() - 200}, [self] {
        TutorialBadBehaviour* me = self.Get();
        if (!me) return;
        if (eng::GameObject* bubble = me->_guestBubbleForBadBehaviour.Get()) Guests().RemoveBubble(*bubble);
        me->_guestBubbleForBadBehaviour = {};
        LogTutorialEvent("TutorialBadBehaviour2");
        Overlay().HideFinger();
        if (eng::GameObject* effect = me->_reduceTextEffect.Get()) PraiseText().Complete(*effect);
        me->_reduceTextEffect = {};
        if (eng::GameObject* marker = me->_badBehaviourObj.Get()) Guests().ResumeForTutorial(*marker);
        me->Step3();
    }, kOpacity, true);
}

void TutorialBadBehaviour::Step3() {
    eng::GameObject* guest = _guest.Get();
    // This event is what moves the step on, so a missing guest and a missing event are treated
    // alike: the player could not finish the step in either case.
    PlainEvent* up = guest ? Guests().CompleteEventForTutorial(*guest) : nullptr;
    if (!up) return CompleteForMissing("the fallen guest is gone");
    TutorialOverlay& overlay = Overlay();
    overlay.ShowMask(kOpacity, false);
    if (eng::GameObject* marker = _badBehaviourObj.Get()) Guests().TrySetEffectSortingOrderForTutorial(*marker);
    const eng::Vector2 at = TutorialSeams::MainPage().WorldToLocalPos(Guests().GetObjPos(*guest));
    overlay.ShowClickMask(at, kHoleSize, kHoleSize);
    overlay.ShowWordByLocalPos(BadWord(3), {0, at.y - 200});
    eng::Ref<TutorialBadBehaviour> self(this);
    // The word is shown without a tap catcher; the step advances when the guest's own event is
    // raised. OnceOn drops its listener at that raise, so a repeated event does not start Step4
    // twice.
    OnceOn(*up, [self] {
        TutorialBadBehaviour* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialBadBehaviour3");
        TutorialOverlay& o = Overlay();
        o.HideClickMask();
        o.HideMask();
        if (eng::GameObject* g = me->_guest.Get()) Guests().SetParentToOrigin(*g);
        o.HideWord();
        me->Step4();
    });
}

void TutorialBadBehaviour::Step4() {
    WordThenStep(BadWord(4), GuestY() - 150, "TutorialBadBehaviour4", &TutorialBadBehaviour::Step5);
}

// ---- the praise bar and its popup ----

// The lifted bar takes a tap itself (its button opens the popup), so a tap where the finger points goes on as
// the catcher's tap does, without opening the popup a second time.
void TutorialBadBehaviour::Step5() {
    eng::GameObject* bar = Page().PraiseBar();
    if (!bar) return CompleteForMissing("no praise bar");
    // Set before PraiseBarY is called below, which reads the height through this reference. Step7
    // and Step9 use the bar again.
    _praiseStateStrip = eng::Ref<eng::GameObject>(bar);
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(bar);
    _praiseStateStripBtn = eng::Ref<eng::Button>(Page().PraiseBarButton());
    overlay.ShowMask(kOpacity, true);
    eng::Ref<TutorialBadBehaviour> self(this);
    // The catcher and the bar's button both lead to `next`. The shared flag lets the first call
    // through and turns the other away, so the step advances once.
    auto done = std::make_shared<bool>(false);
    auto next = [self, done](bool barTapped) {
        TutorialBadBehaviour* me = self.Get();
        if (!me || std::exchange(*done, true)) return;
        // The flag is already set when the click is invoked. Invoke also runs the once handler
        // added below, which calls next(true); it finds the flag set and returns, so the step does
        // not advance twice.
        if (eng::Button* button = me->_praiseStateStripBtn.Get(); button && !barTapped) button->onClick.Invoke();
        LogTutorialEvent("TutorialBadBehaviour5");
        TutorialOverlay& o = Overlay();
        o.HideWord();
        o.ShowMask(kOpacity, true);
        o.HideFinger();
        // Two waits of 0.1 run one after the other, 0.2 seconds in all, before Step6 looks for the
        // popup.
        me->After(0.1f, [self] {
            if (TutorialBadBehaviour* t = self.Get()) t->After(0.1f, t->Then(&TutorialBadBehaviour::Step6));
        });
    };
    overlay.CommonShowWordAndClick(WordWithMaxProfit(5), {0, PraiseBarY() - 400}, [next] { next(false); }, kOpacity,
                                   false);
    if (eng::Button* button = _praiseStateStripBtn.Get()) AddOnceTapHandler(*button, [next] { next(true); });
    overlay.ShowFinger(bar->transform().position(), {1, 0, 0});
}

// The lifted popup's own mask covers the screen above the catcher, so a tap there (which closes the popup by
// itself) goes on as the catcher's tap would.
void TutorialBadBehaviour::Step6() {
    eng::GameObject* dialog = Page().ProfitDialog();
    // Null covers a popup that did not open and one without its profit text. The bar is still
    // lifted from Step5, and Step7 will not run to put it back, so that happens here.
    eng::GameObject* total = dialog ? Page().TotalProfitValueText(*dialog) : nullptr;
    if (!total) {
        if (eng::GameObject* bar = _praiseStateStrip.Get()) Overlay().ResumeHighLightUi(bar);
        return CompleteForMissing("the profit popup did not open");
    }
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(dialog);
    eng::Ref<eng::GameObject> popup(dialog);
    eng::Ref<TutorialBadBehaviour> self(this);
    auto done = std::make_shared<bool>(false);
    // `closedByItsMask` tells which side took the tap: the popup's mask closes the popup by
    // itself, while after a catcher tap it has to be closed here. The flag is set first, so Step7
    // runs once.
    auto next = [self, popup, done](bool closedByItsMask) {
        TutorialBadBehaviour* me = self.Get();
        if (!me || *done) return;
        *done = true;
        LogTutorialEvent("TutorialBadBehaviour6");
        TutorialOverlay& o = Overlay();
        o.HideMask();
        o.HideWord();
        if (eng::GameObject* d = popup.Get(); d && !closedByItsMask) Page().CloseProfitDialog(*d);
        me->Step7();
    };
    overlay.CommonShowWordAndClick(BadWord(6), {0, overlay.LocalPosOfUi(*total).y - 250}, [next] { next(false); },
                                   kOpacity, true);
    if (eng::Button* mask = Page().ProfitDialogCloseMask(*dialog)) AddOnceTapHandler(*mask, [next] { next(true); });
}

void TutorialBadBehaviour::Step7() {
    eng::Ref<TutorialBadBehaviour> self(this);
    Overlay().CommonShowWordAndClick(BadWord(7), {0, PraiseBarY() - 400}, [self] {
        TutorialBadBehaviour* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialBadBehaviour7");
        // Ends the lift made in Step5. The reference is kept because Step9 lifts the bar again.
        if (eng::GameObject* bar = me->_praiseStateStrip.Get()) Overlay().ResumeHighLightUi(bar);
        me->Step8();
    }, kOpacity, true);
}

// ---- the mailbox ----

void TutorialBadBehaviour::Step8() {
    PraiseDataHandler::Instance().SetMailBoxPraiseValueStorageForTutorial();
    Mail().RefreshByTutorial();
    Overlay().ShowMask(0, true);
    eng::Ref<TutorialBadBehaviour> self(this);
    Camera().FocusByParkObjId(kMailBoxId, [self] {
        if (TutorialBadBehaviour* me = self.Get()) me->After(1, me->Then(&TutorialBadBehaviour::ShowMailBox));
    });
    // The remaining steps do not need the guest. Clearing the reference keeps Complete from
    // handing it back a second time.
    if (eng::GameObject* guest = _guest.Get()) Guests().CompleteTutorial(*guest);
    _guest = {};
}

void TutorialBadBehaviour::ShowMailBox() {
    eng::GameObject* mailBox = Mail().MailBox();
    if (!mailBox) return CompleteForMissing("no mailbox");
    TutorialOverlay& overlay = Overlay();
    eng::GameObject* bar = Mail().ProgressBarImg();
    overlay.ShowFinger((bar ? bar : mailBox)->transform().position(), {});
    const float y = LocalY(mailBox->transform().position() + eng::Vector3{0.1f, 0.2f, 0});
    // This tap clicks the mailbox and logs, but does not advance the lesson. That is left to the
    // window wait below, set up in the same call and so in place before the tap.
    overlay.CommonShowWordAndClick(BadWord(8), {0, y - 200}, [] {
        Mail().ClickMailBox();
        LogTutorialEvent("TutorialBadBehaviour8");
    }, 0, true);
    eng::Ref<TutorialBadBehaviour> self(this);
    // A praise window that cannot open leaves the tutorial where its close would.
    WhenWindowOpens(
        WindowPrefabKeyEnum::congratulateGainPraiseWindow,
        [](eng::GameObject& w) { return Mail().IsCongratulateGainPraiseWindow(w); },
        [self](eng::GameObject& w) {
            if (TutorialBadBehaviour* me = self.Get()) me->OnWindowOpen(w);
        },
        [self] {
            // Replaces OnWindowOpen when there is no window: layer and word are reset here, while
            // mask and finger are left to OnWindowRemoved, which sets both.
            if (!self.Get()) return;
            Mail().SetSortingLayerToOriginForTutorial();
            Overlay().HideWord();
            self.Get()->OnWindowRemoved();
        });
}

void TutorialBadBehaviour::OnWindowOpen(eng::GameObject& go) {
    Mail().SetSortingLayerToOriginForTutorial();
    TutorialOverlay& overlay = Overlay();
    overlay.HideMask();
    overlay.HideWord();
    overlay.HideFinger();
    auto* window = go.GetComponent<WindowBase>();
    // Without a WindowBase there is no removal to listen to, so the lesson goes on as though the
    // window had closed.
    if (!window) return OnWindowRemoved();
    window->onWindowRemove.AddListener(
        WindowEvent::Listener::Lambda(this, "congratulationRemoved", [this](WindowBase*) { OnWindowRemoved(); }));
}

// Reached when the window is removed, when it has no WindowBase and when it failed to open; event
// 9 is logged in all three cases.
void TutorialBadBehaviour::OnWindowRemoved() {
    LogTutorialEvent("TutorialBadBehaviour9");
    Overlay().ShowMask(0, true);
    Overlay().HideFinger();
    After(2, Then(&TutorialBadBehaviour::Step9));
}

// ---- closing ----

void TutorialBadBehaviour::Step9() {
    eng::GameObject* bar = _praiseStateStrip.Get();
    if (!bar) return CompleteForMissing("no praise bar");
    Overlay().HighLightUi(bar);
    eng::Ref<TutorialBadBehaviour> self(this);
    Overlay().CommonShowWordAndClick(WordWithMaxProfit(9), {0, PraiseBarY() - 200}, [self] {
        TutorialBadBehaviour* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialBadBehaviour10");
        if (eng::GameObject* b = me->_praiseStateStrip.Get()) Overlay().ResumeHighLightUi(b);
        me->Step10();
    }, kOpacity, true);
}

void TutorialBadBehaviour::Step10() {
    eng::Ref<TutorialBadBehaviour> self(this);
    Overlay().CommonShowWordAndClick(BadWord(10), {0, 0}, [self] {
        if (!self.Get()) return;
        LogTutorialEvent("TutorialBadBehaviour11");
        self.Get()->Complete();
    }, kOpacity, true);
}

// The zoom comes back, the mailbox and publicity hear the end and the camera is freed before the main page is
// released, so a tutorial that starts at the release keeps its own camera lock. A guest still there (a step that
// found nothing to point at ended it early) leaves.
void TutorialBadBehaviour::Complete() {
    // ReleaseHeld is not called on this path, so the guest and the camera are given back here. On
    // a full run Step8 has already cleared the guest; CompleteForMissing can arrive with it still
    // held.
    if (eng::GameObject* guest = _guest.Get()) Guests().CompleteTutorial(*guest);
    _guest = {};
    Camera().TransitionOrzSize(_originCameraOrzSize);
    EventMgr::Instance().badBehaviourTutorialComplete.Invoke();
    Camera().ResumeCameraMove();
    _cameraLocked = false;
    TutorialSeams::Reports().ReportCompleteTutorial(kSdkId, TutorialKeyEnum::badBehaviour);
    TutorialCtrlBase::Complete();
}

// ---- helpers ----

TutorialCtrlBase::Action TutorialBadBehaviour::Then(Step step) {
    eng::Ref<TutorialBadBehaviour> self(this);
    return [self, step] {
        if (TutorialBadBehaviour* me = self.Get()) (me->*step)();
    };
}

// `event` is captured as a bare pointer and read at the tap, so it has to outlive the wait; the
// callers pass string literals.
void TutorialBadBehaviour::WordThenStep(const std::string& word, float y, const char* event, Step next) {
    Action then = Then(next);
    Overlay().CommonShowWordAndClick(word, {0, y}, [event, then] {
        LogTutorialEvent(event);
        then();
    }, kOpacity, true);
}

float TutorialBadBehaviour::LocalY(eng::Vector3 world) { return TutorialSeams::MainPage().WorldToLocalPos(world).y; }

float TutorialBadBehaviour::GuestY() const {
    eng::GameObject* guest = _guest.Get();
    return guest ? LocalY(Guests().GetObjPos(*guest)) : 0;
}

// Has a height to give from Step5 on, which sets the reference. Without a bar it is 0, and Step7's
// word would stand at 0 - 400 = -400.
float TutorialBadBehaviour::PraiseBarY() const {
    eng::GameObject* bar = _praiseStateStrip.Get();
    return bar ? Overlay().LocalPosOfUi(*bar).y : 0;
}

std::string TutorialBadBehaviour::WordWithMaxProfit(int n) {
    // The value is taken as a percent already and rounded to the nearest whole number, halves away
    // from zero: 30.4 gives 30 and 49.5 gives 50.
    const long long percent = std::llround(PraiseValueConfigMgr::Instance().GetMaxProfitAddition());
    return StrUtil::ReplacePlaceHolder(BadWord(n), std::to_string(percent));
}

}  // namespace game
