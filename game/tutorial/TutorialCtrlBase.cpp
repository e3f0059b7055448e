/*
 * Gives tutorials their shared start and end and a set of one-shot waits on taps, events, windows
 * and time. A start occupies the main page; Complete and Abandon both mark the run as ended, tell
 * the manager, release the page and then let a waiting tutorial start. The waits share one
 * pattern: a listener is kept alive by a member list, holds itself weakly, and removes itself
 * before it runs its handler. Where two outcomes compete, such as a window opening or failing, a
 * shared flag lets the first one through.
 */
#include "game/tutorial/TutorialCtrlBase.h"

#include <utility>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationKeyEnum.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

void TutorialCtrlBase::StartTutorial(Action) {
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
}

void TutorialCtrlBase::Complete() {
    // Set first, so that window failures and removals reported during the calls below change
    // nothing. The waiting tutorial starts last, after this one has released the page it will
    // occupy.
    ended_ = true;
    TutorialMgr* mgr = TutorialMgr::instance;
    if (mgr) mgr->TutorialComplete(*this);
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    if (mgr) mgr->StartWaitingTutorial();
}

void TutorialCtrlBase::LogTutorialEvent(const std::string& name) { TutorialSeams::Reports().LogTutorialEvent(name); }

std::string TutorialCtrlBase::NewerWord(int n) { return Word(LocalizationKeyEnum::tutorialNewerWord, n); }

std::string TutorialCtrlBase::Word(const char* prefix, int n) {
    return LocalizationMgr::GetText(std::string(prefix) + std::to_string(n));
}

void TutorialCtrlBase::WhenWindowOpens(const std::string& key, std::function<bool(eng::GameObject&)> isIt,
                                       std::function<void(eng::GameObject&)> then, Action failed) {
    // The open and the failure share one flag. After a failure the open listener may still fire
    // for a later window, but it finds the flag set and `then` does not run.
    std::shared_ptr<bool> settled = WhenWindowFails(key, std::move(failed));
    OnceOnWindowEvent(&WindowMgr::windowOpenEvent, std::move(isIt), [settled, then](eng::GameObject& window) {
        if (!std::exchange(*settled, true)) then(window);
    });
}

std::shared_ptr<bool> TutorialCtrlBase::WhenWindowFails(const std::string& key, Action failed) {
    auto settled = std::make_shared<bool>(false);
    WindowMgr* windows = WindowMgr::instance;
    if (!windows) return settled;
    auto listener = std::make_shared<StringEvent::Listener>();
    std::weak_ptr<StringEvent::Listener> weak = listener;
    eng::Ref<WindowMgr> source(windows);
    eng::Ref<TutorialCtrlBase> self(this);
    *listener = StringEvent::Listener::Lambda(
        this, "windowFail" + std::to_string(++failWaits_),
        [self, key, settled, source, weak, failed](const std::string& failedKey) {
            TutorialCtrlBase* me = self.Get();
            // The exchange comes last in the condition: a failure of another window, or one after
            // the end, must leave the flag as it is.
            if (failedKey != key || !me || me->ended_ || std::exchange(*settled, true)) return;
            // The listener is held weakly because this lambda is stored inside it; a shared
            // pointer would make it own itself and never be freed.
            if (auto l = weak.lock())
                if (WindowMgr* w = source.Get()) w->windowOpenFailEvent.RemoveListener(*l);
            const std::string why = "tutorial " + me->tutorialKey() + ": the window " + key + " did not open";
            // Abandon logs the reason itself, so the line below logs it just for the other path.
            if (!failed) return me->Abandon(why);
            LogUtil::LogErr(why);
            failed();
        });
    waits_.push_back(listener);
    windows->windowOpenFailEvent.AddListener(*listener);
    return settled;
}

void TutorialCtrlBase::OnceOnWindowEvent(GameObjEvent WindowMgr::*event, std::function<bool(eng::GameObject&)> isIt,
                                         std::function<void(eng::GameObject&)> then) {
    WindowMgr* windows = WindowMgr::instance;
    if (!windows) {
        LogUtil::LogErr("tutorial " + tutorialKey() + ": no window manager to wait on");
        return;
    }
    auto listener = std::make_shared<GameObjEvent::Listener>();
    std::weak_ptr<GameObjEvent::Listener> weak = listener;
    eng::Ref<WindowMgr> source(windows);
    *listener = GameObjEvent::Listener::Lambda(
        this, "windowWait" + std::to_string(++windowWaits_), [source, event, weak, isIt, then](eng::GameObject* go) {
            // A window that is not accepted leaves the listener in place. An accepted one removes
            // it before `then` runs, so a new wait begun there does not meet the old one.
            if (!go || !isIt(*go)) return;
            if (auto self = weak.lock())
                if (WindowMgr* w = source.Get()) (w->*event).RemoveListener(*self);
            then(*go);
        });
    waits_.push_back(listener);
    (windows->*event).AddListener(*listener);
}

std::shared_ptr<bool> TutorialCtrlBase::EndIfWindowCloses(eng::GameObject& window, Action gone) {
    auto settled = std::make_shared<bool>(false);
    eng::Ref<eng::GameObject> watched(&window);
    eng::Ref<TutorialCtrlBase> self(this);
    // A tap that closes the window at once still counts as the tap: the removal is looked at once that tap is over.
    auto endIfUnsettled = [self, settled, gone] {
        // Runs a frame after the close, so a tap handler that set the flag in the meantime wins
        // and `gone` is dropped. Without a time manager it runs at once.
        TutorialCtrlBase* me = self.Get();
        if (!me || me->ended_ || std::exchange(*settled, true)) return;
        if (gone) gone();
    };
    OnceOnWindowEvent(
        &WindowMgr::windowCloseEvent, [watched](eng::GameObject& w) { return watched.Get() == &w; },
        [endIfUnsettled](eng::GameObject&) {
            if (TimeMgr* time = TimeMgr::instance) time->NextFrameDoNoPause(endIfUnsettled);
            else endIfUnsettled();
        });
    return settled;
}

void TutorialCtrlBase::AddOnceTapHandlerInWindow(eng::Button& button, eng::GameObject& window, Action handler,
                                                 Action gone) {
    std::shared_ptr<bool> settled = EndIfWindowCloses(window, std::move(gone));
    // The flag is shared with the window's removal, so either `handler` or `gone` runs, not both.
    AddOnceTapHandler(button, [settled, handler] {
        if (std::exchange(*settled, true)) return;
        if (handler) handler();
    });
}

void TutorialCtrlBase::OnceOn(PlainEvent& event, Action handler) {
    auto listener = std::make_shared<PlainEvent::Listener>();
    std::weak_ptr<PlainEvent::Listener> weak = listener;
    // The raw pointer is used just while the event is calling this listener, so the event exists
    // at that moment.
    PlainEvent* source = &event;
    *listener = PlainEvent::Listener::Lambda(this, "eventWait" + std::to_string(++eventWaits_),
                                             [source, weak, handler] {
                                                 if (auto self = weak.lock()) source->RemoveListener(*self);
                                                 if (handler) handler();
                                             });
    waits_.push_back(listener);
    event.AddListener(*listener);
}

void TutorialCtrlBase::AddOnceTapHandler(eng::Button& button, Action handler) {
    auto listener = std::make_shared<eng::Delegate<>>();
    eng::Ref<eng::Button> target(&button);
    std::weak_ptr<eng::Delegate<>> weak = listener;
    *listener = eng::Delegate<>::Lambda(this, "onceTap" + std::to_string(++onceTaps_), [target, weak, handler] {
        // The handler is taken off before it runs, so a further click raised from inside it does
        // not call it again.
        if (auto self = weak.lock())
            if (eng::Button* b = target.Get()) b->onClick.RemoveListener(*self);
        if (handler) handler();
    });
    onceTapHandlers_.push_back(listener);
    button.onClick.AddListener(*listener);
}

void TutorialCtrlBase::After(float seconds, Action step) {
    TimeMgr* time = TimeMgr::instance;
    if (!time) return;
    eng::Ref<TutorialCtrlBase> self(this);
    // The check covers the tutorial, so a step that is a plain lambda is dropped as well once the
    // component is gone.
    time->DelayDo(seconds, [self, step] {
        if (self.Get() && step) step();
    });
}

void TutorialCtrlBase::WhenSettled(eng::GameObject& element, Action then) {
    struct Watch {
        eng::Ref<TutorialCtrlBase> owner;
        eng::Ref<eng::GameObject> element;
        eng::Vector3 last;
        int checks = 0;
        Action then;
    };
    auto watch = std::make_shared<Watch>(Watch{eng::Ref<TutorialCtrlBase>(this), eng::Ref<eng::GameObject>(&element),
                                               element.transform().position(), 0, std::move(then)});
    auto check = std::make_shared<std::function<void()>>();
    *check = [watch, weak = std::weak_ptr<std::function<void()>>(check)] {
        eng::GameObject* go = watch->element.Get();
        if (!watch->owner.Get() || !go) return;
        const eng::Vector3 now = go->transform().position();
        const bool still = (now - watch->last).Magnitude() < 1e-4f;
        watch->last = now;
        // The first check runs at once and compares the position with itself, so stillness counts
        // from the second check on. An element at rest passes on check 2; one that keeps moving is
        // given up on at check 16, when the count exceeds 15, and `then` runs anyway.
        if ((still && watch->checks > 0) || ++watch->checks > 15 || !TimeMgr::instance) {
            if (watch->then) watch->then();
            return;
        }
        if (auto again = weak.lock()) TimeMgr::instance->NextFrameDo([again] { (*again)(); });
    };
    watchers_.push_back(check);
    (*check)();
}

void TutorialCtrlBase::LiftAndExplain(eng::GameObject& part, const std::string& word, float offsetY,
                                      const char* event, Action next) {
    TutorialOverlay& overlay = Overlay();
    overlay.HighLightUi(&part);
    eng::Ref<TutorialCtrlBase> self(this);
    eng::Ref<eng::GameObject> lifted(&part);
    // A part at y 100 with an offset of -200 puts the word at -100.
    overlay.CommonShowWordAndClick(word, {0, overlay.LocalPosOfUi(part).y + offsetY}, [self, lifted, event, next] {
        if (!self.Get()) return;
        LogTutorialEvent(event);
        // Put back before `next`, which may lift a part of its own.
        if (eng::GameObject* p = lifted.Get()) Overlay().ResumeHighLightUi(p);
        if (next) next();
    }, 0.7f, true);
}

void TutorialCtrlBase::CompleteForMissing(const std::string& what) {
    LogUtil::LogErr("tutorial " + tutorialKey() + ": " + what + "; it ends here");
    // Cleared before Complete, because that may start a waiting tutorial, which draws on the same
    // overlay. Complete is virtual, so a derived tutorial's own clean-up runs too.
    ClearOverlay();
    Complete();
}

// Does not call Complete, so what a derived Complete gives back has to be covered by ReleaseHeld.
// That runs before the page is released and the next tutorial can start.
void TutorialCtrlBase::Abandon(const std::string& why) {
    ended_ = true;
    LogUtil::LogErr(why);
    ClearOverlay();
    ReleaseHeld();
    TutorialMgr* mgr = TutorialMgr::instance;
    if (mgr) mgr->TutorialAbandoned(*this);
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    if (mgr) mgr->StartWaitingTutorial();
}

void TutorialCtrlBase::ClearOverlay() {
    TutorialOverlay& overlay = Overlay();
    overlay.HideWord();
    overlay.HideFinger();
    overlay.HideClickMask();
    overlay.HideMask();
}

TutorialOverlay& TutorialCtrlBase::Overlay() {
    TutorialMgr* mgr = TutorialMgr::instance;
    // Throws instead of returning null, so callers use the reference without a check.
    if (!mgr) throw eng::MissingReference("TutorialMgr.instance");
    return mgr->Overlay();
}

}  // namespace game
