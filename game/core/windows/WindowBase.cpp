/*
 * Takes a window from creation to destruction. Awake announces it, occupies the main page and
 * starts the opening transition, whose end TransInCallBack reports. Close plays the closing
 * transition and goes on to FinishClosing and Remove; a direct Remove skips sound and animation.
 * The page stays occupied until Remove, and the flags closing, closed and removed keep the ending
 * from running twice.
 */
#include "game/core/windows/WindowBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowAnimCtrl.h"
#include "game/core/windows/WindowMgr.h"

namespace game {

namespace {

void PlaySound(EffectSoundEnum sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(sound, 1);
}

}  // namespace

void WindowBase::Awake() {
    if (WindowMgr::instance) WindowMgr::instance->windowAwakeEvent.Invoke(&gameObject());
    AddClickSounds();
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    if (eng::Button* mask = closeMaskBtn.Get())
        mask->onClick.AddListener(eng::Delegate<>::Method(this, &WindowBase::OnCloseMaskBtn));
    // Must precede TransIn, which scales body; without one set, the whole window is scaled.
    if (!body) body = &transform();
    TransIn();
    AddEvent();
}

void WindowBase::AddClickSounds() {
    for (eng::Button* button : gameObject().GetComponentsInChildren<eng::Button>()) {
        // "lose" matches both "Close" and "close", as in "BtnClose". These buttons get no click
        // sound, as Close plays its own.
        if (button == closeMaskBtn.Get() || button->gameObject().name().find("lose") != std::string::npos) continue;
        button->onClick.AddListener(
            eng::Delegate<>::Lambda(this, "clickSound", [] { PlaySound(EffectSoundEnum::CommonClick); }));
    }
}

// Wraps a member call for a later time; it does nothing if the window has been destroyed by then.
WindowBase::Action WindowBase::Later(void (WindowBase::*member)()) {
    return [self = eng::Ref<WindowBase>(this), member] {
        if (WindowBase* window = self.Get()) (window->*member)();
    };
}

void WindowBase::OnCloseMaskBtn() { Close(); }

void WindowBase::Close() {
    // A second click during the closing animation ends here.
    if (closing) return;
    closing = true;
    PlaySound(EffectSoundEnum::Close);
    TransOut(Later(&WindowBase::FinishClosing));
}

void WindowBase::FinishClosing() {
    closed = true;
    Remove();
}

void WindowBase::Remove() {
    // While the closing animation runs, a direct Remove is ignored; FinishClosing sets closed
    // first and so gets through.
    if (removed || (closing && !closed)) return;
    // Both flags are set before any listener is told, so a listener that calls Close or Remove
    // again returns at once.
    removed = true;
    closing = true;
    onWindowRemove.Invoke(this);
    EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
    if (WindowMgr::instance) WindowMgr::instance->OnWindowRemove(this);
    completeEvent.Invoke();
    RemoveEvent();
    eng::Object::Destroy(&gameObject());
}

void WindowBase::TransIn() {
    eng::Transform* scaled = body.Get();
    if (!scaled) {
        TransInCallBack();
        return;
    }
    PlayWindowInTransition(Later(&WindowBase::TransInCallBack), {scaled});
}

void WindowBase::PlayWindowInTransition(Action complete, const std::vector<eng::Transform*>& scaleItems) {
    auto ctrl = std::make_shared<WindowAnimCtrl>(this);
    ctrl->SetMask(FadedMask()).SetScaleItem(scaleItems);
    ctrl->PlayInAnim(std::move(complete));
    // Kept for TransOut, which plays the way out on the same mask and items.
    _windowAnimCtrlBase = std::move(ctrl);
}

// Prefers bgMask, then the image on the close-mask button; null leaves the animation without a
// fade.
eng::Image* WindowBase::FadedMask() const {
    if (eng::Image* mask = bgMask.Get()) return mask;
    eng::Button* button = closeMaskBtn.Get();
    return button ? button->GetComponent<eng::Image>() : nullptr;
}

void WindowBase::TransInCallBack() {
    if (WindowMgr::instance) WindowMgr::instance->windowOpenEvent.Invoke(&gameObject());
    EventMgr::Instance().windowOpen.Invoke(this);
    onWindowInAnimComplete.Invoke();
}

void WindowBase::TransOut(Action complete) {
    if (_windowAnimCtrlBase) {
        _windowAnimCtrlBase->PlayOutAnim(std::move(complete));
    } else if (complete) {
        // With no controller there is nothing to wait for, so closing finishes within the call.
        complete();
    }
}

void WindowBase::SetComplete(Action action) {
    completeEvent.AddListener(
        PlainEvent::Listener::Lambda(this, "complete" + std::to_string(++completeActions), std::move(action)));
}

}  // namespace game
