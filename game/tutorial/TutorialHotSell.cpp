/*
 * Brings a balloon, explains it, clicks it for the player and then points at the free accept on
 * the page that opens. Each step waits on a callback from the balloon, the camera, the overlay or
 * the page, and hands over to the next one. The balloon and the page are shared between steps as
 * Refs and looked up again after every wait, because either can vanish in between. A missing
 * object ends the tutorial through CompleteForMissing.
 */
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/tutorial/TutorialHotSell.h"

#include "game/core/config/SortingOrderNameEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialParkPoint.h"
#include "game/tutorial/seams/TutorialHotSellUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

ITutorialHotSell& HotSell() { return TutorialSeams::Get<ITutorialHotSell>(); }
ITutorialCamera& Camera() { return TutorialSeams::Get<ITutorialCamera>(); }

}  // namespace

void TutorialHotSell::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(std::move(obj));
    Camera().LockCameraMove();
    // Reported before the first step, so a balloon that cannot be made reports its end after its start.
    TutorialSeams::Reports().ReportStartTutorial();
    Step0();
}

// The balloon arrives through a callback, with null when none could be made, so nothing is shown
// before it exists.
void TutorialHotSell::Step0() {
    eng::Ref<TutorialHotSell> self(this);
    HotSell().ShowAirBallForTutorial([self](eng::GameObject* ball) {
        TutorialHotSell* me = self.Get();
        if (!me) return;
        if (!ball) return me->CompleteForMissing("no balloon came");
        me->_hotSellAirBall = eng::Ref<eng::GameObject>(ball);
        // A balloon given back may show again for someone else: from then on it is not this tutorial's.
        if (PlainEvent* gone = HotSell().BallGone(*ball))
            me->OnceOn(*gone, [self] {
                // Emptying the Ref makes the checks in Step1 fail even though the balloon object
                // itself may live on for another use.
                if (TutorialHotSell* t = self.Get()) t->_hotSellAirBall = eng::Ref<eng::GameObject>();
            });
        // The first word sits at the centre, tied to no object, and a tap leads on to Step1.
        Overlay().CommonShowWordAndClick(LocalizationMgr::GetText(kFirstWord), {0, 0}, [self] {
            if (TutorialHotSell* t = self.Get()) t->Step1();
        }, 0.7f, true);
    });
}

// Moves the camera to the balloon, then shows the second word beside it. The balloon is checked
// three times: before the camera moves, after it arrives and at the tap.
void TutorialHotSell::Step1() {
    eng::GameObject* ball = _hotSellAirBall.Get();
    if (!ball) return CompleteForMissing("the balloon is gone");
    eng::Ref<TutorialHotSell> self(this);
    Camera().FocusByPos(ball->transform().position(), TutorialFocusLevel::DoNotChange, [self] {
        TutorialHotSell* me = self.Get();
        eng::GameObject* b = me ? me->_hotSellAirBall.Get() : nullptr;
        // The balloon may go while the camera travels. That is reported only if the tutorial still
        // exists; otherwise there is nothing left to end.
        if (!b) {
            if (me) me->CompleteForMissing("the balloon is gone");
            return;
        }
        // The balloon is a park object, not an interface one, so it is brought forward by its
        // sorting layer instead of HighLightUi. The tap below puts the layer back.
        HotSell().SetBallSortingLayer(*b, SortingOrderNameEnum::uiEffect);
        TutorialOverlay& overlay = Overlay();
        overlay.ShowFinger(OverlayPosOfParkPos(overlay, b->transform().position()), {});
        overlay.ShowMask(0.7f, true);
        // Only the height follows the balloon, x stays 0: a balloon at local y 150 puts the word
        // at y -50.
        const float y = TutorialSeams::MainPage().WorldToLocalPos(b->transform().position()).y;
        overlay.CommonShowWordAndClick(LocalizationMgr::GetText(kSecondWord), {0, y - 200}, [self] {
            TutorialHotSell* t = self.Get();
            eng::GameObject* tapped = t ? t->_hotSellAirBall.Get() : nullptr;
            if (!tapped) {
                if (t) t->CompleteForMissing("the balloon is gone");
                return;
            }
            HotSell().ResumeBallSortingLayer(*tapped);
            // Must come before ClickBall, so that a page opening during the click is not missed.
            t->WhenWindowOpens(WindowPrefabKeyEnum::hotSellPage, [](eng::GameObject& w) { return HotSell().IsHotSellPage(w); },
                               [self](eng::GameObject& w) {
                                   if (TutorialHotSell* page = self.Get()) page->OnHotSellPageShow(w);
                               });
            // The player never taps the balloon: the tutorial does.
            HotSell().ClickBall(*tapped);
            Overlay().HideMask();
            Overlay().HideFinger();
        }, 0.7f, true);
    });
}

// The free accept is pointed at only once the offer has finished popping in.
void TutorialHotSell::OnHotSellPageShow(eng::GameObject& window) {
    _hotSellPage = eng::Ref<eng::GameObject>(&window);
    PlainEvent* popped = HotSell().OfferInAnimComplete(window);
    if (!popped) return CompleteForMissing("the hot-sell page has no offer animation");
    eng::Ref<TutorialHotSell> self(this);
    // Step2 runs once, at the first end of the animation, even if the event fires again later.
    OnceOn(*popped, [self] {
        if (TutorialHotSell* me = self.Get()) me->Step2();
    });
}

void TutorialHotSell::Step2() {
    eng::GameObject* page = _hotSellPage.Get();
    eng::Button* free = page ? HotSell().FreeAcceptButton(*page) : nullptr;
    // The button must be active together with its parents; one inside a hidden group can't be
    // tapped and would leave the player stuck.
    if (!free || !free->gameObject().activeInHierarchy()) return CompleteForMissing("the offer shows no free accept");
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(&free->gameObject());
    // This step has no word and does not dim: the mask is at 0, and the lifted button and the
    // finger carry the message.
    overlay.ShowMask(0, true);
    overlay.ShowFinger(free->transform().position(), {});
    eng::Ref<TutorialHotSell> self(this);
    eng::Ref<eng::Button> lifted(free);
    // The button's own action still runs on the tap; this handler only clears the overlay and ends
    // the tutorial.
    AddOnceTapHandlerInWindow(*free, *page, [self, lifted] {
        if (!self.Get()) return;
        TutorialOverlay& o = Overlay();
        if (eng::Button* b = lifted.Get()) o.ResumeHighLightUi(&b->gameObject());
        o.HideFinger();
        o.HideMask();
        self.Get()->Complete();
    }, [self] {
        // Covers a page closed without accepting, since the awaited button goes with it.
        if (TutorialHotSell* me = self.Get()) me->CompleteForMissing("the hot-sell page closed before its free accept");
    });
}

// The camera is freed and the end reported before the page is released, so a tutorial that starts at the release
// keeps its own camera lock.
void TutorialHotSell::ReleaseHeld() { Camera().ResumeCameraMove(); }

// The number reported is 12, which matches the key's place in TutorialKeyEnum::all (index 11, plus
// 1).
void TutorialHotSell::Complete() {
    Camera().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(kSdkId, TutorialKeyEnum::hotSell);
    TutorialCtrlBase::Complete();
}

}  // namespace game
