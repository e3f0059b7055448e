#include "game/core/windows/WindowBase.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/core/windows/WindowAnimCtrl.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowServices.h"

namespace game {

void WindowBase::Awake() {
    if (WindowMgr::instance) WindowMgr::instance->windowAwakeEvent.Invoke(&gameObject());
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    if (!body) body = &transform();
    TransIn();
    AddEvent();
}

WindowBase::Action WindowBase::Later(void (WindowBase::*member)()) {
    return [self = eng::Ref<WindowBase>(this), member] {
        if (WindowBase* window = self.Get()) (window->*member)();
    };
}

void WindowBase::OnCloseMaskBtn() { Close(); }

void WindowBase::Close() {
    if (closing) return;
    closing = true;
    WindowServices::PlayCloseSound();
    TransOut(Later(&WindowBase::FinishClosing));
}

void WindowBase::FinishClosing() {
    closed = true;
    Remove();
}

void WindowBase::Remove() {
    if (removed || (closing && !closed)) return;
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
    ctrl->SetMask(MaskFade()).SetScaleItem(scaleItems);
    ctrl->PlayInAnim(std::move(complete));
    _windowAnimCtrlBase = std::move(ctrl);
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
        complete();
    }
}

void WindowBase::SetComplete(Action action) {
    completeEvent.AddListener(
        PlainEvent::Listener::Lambda(this, "complete" + std::to_string(++completeActions), std::move(action)));
}

}  // namespace game
