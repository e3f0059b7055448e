/*
 * Connects a tap on the component's own button to the virtual OnClicked, which derived buttons
 * override.
 */
#include "game/ui/RightBottomButtonBase.h"

#include "game/core/windows/WindowMgr.h"

namespace game {

void RightBottomButtonBase::Start() {
    eng::Button* button = GetBtn();
    if (!button || !HasHandler()) return;
    button->onClick.AddListener(eng::Delegate<>::Lambda(this, "RightBottomButtonBase.OnClicked", [this] { OnClicked(); }));
}

void RightBottomButtonBase::OpenWindow(const std::string& key) {
    // Without a window manager the request is dropped silently.
    if (WindowMgr::instance) WindowMgr::instance->ShowAsync<WindowBase>(key, nullptr);
}

}  // namespace game
