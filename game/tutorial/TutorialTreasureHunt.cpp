/*
 * Walks the player through a first treasure hunt as a chain of callbacks: each step points at
 * something to tap, and a tap, a window-open event or a finished window load starts the next one.
 * Waits with several possible outcomes share a bool flag, and whichever callback turns it true
 * first goes on while the later ones return. Callbacks hold the tutorial through an `eng::Ref` and
 * do nothing once it is gone. The normal endings and the failures meet in `Complete`, which frees
 * the camera and runs the stored continuation.
 */
#include "game/tutorial/TutorialTreasureHunt.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"

namespace game {
namespace {

ITutorialTreasureHunt& Hunt() { return TutorialSeams::Get<ITutorialTreasureHunt>(); }

// Joins the key prefix and the number, so `StepText(2)` looks up the prefix followed by "2".
// Number 3 is the text at the free revive; `Step3` itself shows none.
std::string StepText(int n) {
    return LocalizationMgr::GetText(LocalizationKeyEnum::tutorialTreasureHunt + std::to_string(n));
}

}  // namespace

// The base gets `nullptr` instead of `obj`, because `Complete` in this class runs the continuation
// itself.
void TutorialTreasureHunt::StartTutorial(Action obj) {
    TutorialCtrlBase::StartTutorial(nullptr);
    Step1();
    if (obj) {
        continueTutorialComplete = std::move(obj);
        LogUtil::Log("继续寻宝新手引导");
    }
    TutorialSeams::Get<ITutorialCamera>().LockCameraMove();
    TutorialSeams::Reports().ReportStartTutorial();
}

// The hunt button is fetched inside the callback, after the button group has been shown for the
// tutorial. The tap handler doesn't open the start window; it only clears the pointers and listens
// for that window.
void TutorialTreasureHunt::Step1() {
    Overlay().ShowMask(0.7f, true);
    eng::Ref<TutorialTreasureHunt> self(this);
    TutorialSeams::Get<ITutorialRightBottomButtons>().ShowBtnGroupForTutorial([self] {
        TutorialTreasureHunt* me = self.Get();
        if (!me) return;
        eng::Button* hunt =
            TutorialSeams::Get<ITutorialRightBottomButtons>().GetBtnForTutorial(TutorialRightBottomButton::TreasureHunt);
        if (!hunt) return me->Abort("Tutorial treasure hunt step 1 error: no hunt button");
        TutorialOverlay& overlay = Overlay();
        // Centred, 120 above the button: a button at local y -500 puts the text at -380.
        overlay.ShowWordByLocalPos(StepText(1), {0, overlay.LocalPosOfUi(hunt->gameObject()).y + 120});
        overlay.HighLightUi(&hunt->gameObject());
        overlay.ShowFinger(hunt->transform().position(), {});
        eng::Ref<eng::Button> lifted(hunt);
        me->AddOnceTapHandler(*hunt, [self, lifted] {
            TutorialTreasureHunt* m = self.Get();
            if (!m) return;
            TutorialOverlay& o = Overlay();
            if (eng::Button* b = lifted.Get()) o.ResumeHighLightUi(&b->gameObject());
            // The mask stays up at 0 instead of being hidden, to cover the gap until the start
            // window opens and `Step2` raises it to 0.7.
            o.ShowMask(0, true);
            o.HideWord();
            o.HideFinger();
            if (WindowMgr* windows = WindowMgr::instance)
                windows->windowOpenEvent.AddListener(
                    GameObjEvent::Listener::Method(m, &TutorialTreasureHunt::OnGoTreasureHuntWindowOpen));
            // Keeps the flag shared with the failure report, so that `OnGoTreasureHuntWindowOpen`
            // can mark the window as answered.
            m->_windowAnswered = m->WhenWindowFails(WindowPrefabKeyEnum::goTreasureHuntWindow, m->AbortAction("no start window"));
            LogTutorialEvent("TutorialTreasureHunt1");
        });
    });
}

// Hears about other windows too; those are ignored and listening goes on until the start window
// comes.
void TutorialTreasureHunt::OnGoTreasureHuntWindowOpen(eng::GameObject* go) {
    if (!go || !Hunt().IsGoTreasureHuntWindow(*go)) return;
    goTreasureHuntWindow = eng::Ref<eng::GameObject>(go);
    *_windowAnswered = true;
    StopListening();
    Step2();
}

void TutorialTreasureHunt::Step2() {
    TutorialOverlay& overlay = Overlay();
    overlay.ShowMask(0.7f, true);
    eng::Ref<TutorialTreasureHunt> self(this);
    // A shared box, because the tap callback is handed over before `ShowFreeStartForTutorial`
    // returns the button it needs. It is filled right after that call.
    auto freeBtn = std::make_shared<eng::Ref<eng::Button>>();
    eng::GameObject* window = goTreasureHuntWindow.Get();
    if (!window) return Abort("Tutorial treasure hunt step 2 error: no start window");
    std::shared_ptr<bool> settled = EndIfWindowCloses(*window, [self] {
        if (TutorialTreasureHunt* me = self.Get()) me->Abort("Tutorial treasure hunt error: the start window closed");
    });
    eng::Button* free = Hunt().ShowFreeStartForTutorial(*window, [self, freeBtn, settled] {
        TutorialTreasureHunt* me = self.Get();
        // `std::exchange` returns the old value: the first tap reads false, leaves true and goes
        // on, while a second reads true and returns. The same flag keeps the window's closing
        // after the tap from counting as a failure.
        if (!me || std::exchange(*settled, true)) return;
        TutorialOverlay& o = Overlay();
        if (eng::Button* b = freeBtn->Get()) o.ResumeHighLightUi(&b->gameObject());
        o.HideWord();
        o.HideFinger();
        // The page's own answer or the report that it cannot open, whichever comes first, goes on.
        std::shared_ptr<bool> answered =
            me->WhenWindowFails(WindowPrefabKeyEnum::treasureHuntTipsPage, me->AbortAction("no rules page"));
        if (WindowMgr* windows = WindowMgr::instance)
            windows->ShowAsync<WindowBase>(WindowPrefabKeyEnum::treasureHuntTipsPage, [self, answered](WindowBase* page) {
                TutorialTreasureHunt* m = self.Get();
                if (!m || std::exchange(*answered, true)) return;
                if (!page) return m->Abort("Tutorial treasure hunt step 2 error: no rules page");
                Overlay().HideMask();
                m->_treasureHuntTipsPage = eng::Ref<eng::GameObject>(&page->gameObject());
                m->Step3();
            });
        // Runs without waiting for the rules page, so the pass is recorded even if a later step
        // aborts.
        me->EarlyComplete();
        LogTutorialEvent("TutorialTreasureHunt2");
    });
    if (!free) return Abort("Tutorial treasure hunt step 2 error: no free start");
    *freeBtn = eng::Ref<eng::Button>(free);
    overlay.HighLightUi(&free->gameObject());
    overlay.ShowFinger(free->transform().position(), {});
    overlay.ShowWordByLocalPos(StepText(2), {0, overlay.LocalPosOfUi(free->gameObject()).y - 150});
}

// Records the pass and tells listeners, but leaves `_completed` false: the camera stays locked and
// the continuation waits until `Complete`.
void TutorialTreasureHunt::EarlyComplete() {
    TutorialDataHandler::Instance().RecordTutorialPass(TutorialKeyEnum::treasureHunt);
    EventMgr::Instance().treasureHuntTutorialComplete.Invoke();
}

// One click on the mask closes the rules page and loads the game window, under a mask at 0 so that
// the wait is covered.
void TutorialTreasureHunt::Step3() {
    eng::Ref<TutorialTreasureHunt> self(this);
    Overlay().BindOnceClickMask([self] {
        TutorialTreasureHunt* me = self.Get();
        if (!me) return;
        LogTutorialEvent("TutorialTreasureHunt3");
        if (eng::GameObject* page = me->_treasureHuntTipsPage.Get())
            if (auto* w = page->GetComponent<WindowBase>()) w->CloseWindow();
        me->_treasureHuntTipsPage = {};
        Overlay().ShowMask(0, true);
        WindowMgr* windows = WindowMgr::instance;
        if (!windows) return me->Abort("Tutorial treasure hunt step 3 error: no window manager");
        std::shared_ptr<bool> answered =
            me->WhenWindowFails(WindowPrefabKeyEnum::treasureHuntWindow, me->AbortAction("no game window"));
        windows->ShowAsync<WindowBase>(WindowPrefabKeyEnum::treasureHuntWindow, [self, answered](WindowBase* game) {
            TutorialTreasureHunt* m = self.Get();
            if (!m || std::exchange(*answered, true)) return;
            if (!game) return m->Abort("Tutorial treasure hunt step 3 error: no game window");
            // The mask stays half a second longer after the game window arrives.
            m->After(0.5f, [] { Overlay().HideMask(); });
            // Added before `InitGameWindow`, so a window opened from then on already reaches
            // `OnWindowOpen`.
            if (WindowMgr* w = WindowMgr::instance)
                w->windowOpenEvent.AddListener(GameObjEvent::Listener::Method(m, &TutorialTreasureHunt::OnWindowOpen));
            Hunt().InitGameWindow(game->gameObject());
            m->_treasureHuntWindow = eng::Ref<eng::GameObject>(&game->gameObject());
        });
    }, true);
}

// Ends the guided run: a lose window leads to the free revive, an award overview completes at
// once, and other windows are passed over.
void TutorialTreasureHunt::OnWindowOpen(eng::GameObject* go) {
    if (!go) return;
    if (Hunt().IsLoseWindow(*go)) {
        LogUtil::Log("雪山猎人失败了");
        // Only the first loss is guided, so listening ends before the revive is set up.
        StopListening();
        eng::Ref<TutorialTreasureHunt> self(this);
        auto freeBtn = std::make_shared<eng::Ref<eng::Button>>();
        std::shared_ptr<bool> settled = EndIfWindowCloses(*go, [self] {
            if (TutorialTreasureHunt* me = self.Get())
                me->Abort("Tutorial treasure hunt error: the lose window closed");
        });
        eng::Button* free = Hunt().ShowFreeReviveForTutorial(*go, [self, freeBtn, settled] {
            TutorialTreasureHunt* me = self.Get();
            if (!me || std::exchange(*settled, true)) return;
            LogTutorialEvent("TutorialTreasureHunt4");
            TutorialOverlay& o = Overlay();
            o.HideMask();
            o.HideWord();
            o.HideFinger();
            if (eng::Button* b = freeBtn->Get()) o.ResumeHighLightUi(&b->gameObject());
            me->Complete();
        });
        if (!free) return Abort("Tutorial treasure hunt error: the lose window has no free revive");
        *freeBtn = eng::Ref<eng::Button>(free);
        TutorialOverlay& overlay = Overlay();
        overlay.ShowMask(0.7f, true);
        overlay.HighLightUi(&free->gameObject());
        overlay.ShowFinger(free->transform().position(), {});
        overlay.ShowWordByLocalPos(StepText(3), {0, overlay.LocalPosOfUi(free->gameObject()).y + 300});
        return;
    }
    if (Hunt().IsAwardOverviewWindow(*go)) {
        LogUtil::Log("雪山猎人直接过关了");
        Complete();
    }
}

// A failure ends like a success, completion report included, so the player isn't left behind a
// mask. The overlay is cleared first because `Complete` may start the continuation.
void TutorialTreasureHunt::Abort(const std::string& why) {
    LogUtil::LogErr(why);
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    overlay.HideFinger();
    overlay.HideMask();
    Complete();
}

// `what` is captured as a bare pointer, not copied, so it must outlive the callback. The callers
// pass string literals, which last for the whole program.
TutorialCtrlBase::Action TutorialTreasureHunt::AbortAction(const char* what) {
    eng::Ref<TutorialTreasureHunt> self(this);
    return [self, what] {
        if (TutorialTreasureHunt* me = self.Get()) me->Abort(std::string("Tutorial treasure hunt error: ") + what);
    };
}

void TutorialTreasureHunt::Complete() {
    if (_completed) return;
    // Set before the rest runs, so a second call, such as an abort arriving after the end, can't
    // repeat the report or the continuation.
    _completed = true;
    TutorialCtrlBase::Complete();
    StopListening();
    TutorialSeams::Get<ITutorialCamera>().ResumeCameraMove();
    TutorialSeams::Reports().ReportCompleteTutorial(10, TutorialKeyEnum::treasureHunt);
    if (continueTutorialComplete) {
        // Moved to a local and cleared before the call: a moved-from `std::function` has an
        // unspecified value, and `next` stays alive even if it destroys this tutorial.
        Action next = std::move(continueTutorialComplete);
        continueTutorialComplete = {};
        next();
    }
}

// Removes both listeners whichever step is running. Each is rebuilt from the same object and
// method as when it was added, so the pairs here must match those in the steps.
void TutorialTreasureHunt::StopListening() {
    if (WindowMgr* windows = WindowMgr::instance) {
        windows->windowOpenEvent.RemoveListener(
            GameObjEvent::Listener::Method(this, &TutorialTreasureHunt::OnGoTreasureHuntWindowOpen));
        windows->windowOpenEvent.RemoveListener(GameObjEvent::Listener::Method(this, &TutorialTreasureHunt::OnWindowOpen));
    }
}

// Covers a tutorial destroyed before it reaches `Complete`.
void TutorialTreasureHunt::OnDestroy() { StopListening(); }

}  // namespace game
