/*
 * Decides in Start whether the button stays, and on a tap asks the window manager for the cheat
 * window.
 */
#include "game/ui/dev/OpenDebugWindowBtn.h"

#include "game/core/config/DevTools.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/ui/dev/TestWindow.h"

namespace game {

void OpenDebugWindowBtn::Start() {
    if (!isView || !DevTools::Enabled()) {
        gameObject().SetActive(false);
        return;
    }
    if (eng::Button* b = btn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &OpenDebugWindowBtn::OnClick));
}

void OpenDebugWindowBtn::OnClick() {
    if (!WindowMgr::instance) return;
    // The window is handed to the callback and may be null, so its buttons are wired there.
    WindowMgr::instance->ShowAsync<TestWindow>(WindowPrefabKeyEnum::testWindow, [](TestWindow* window) {
        if (window) window->Init();
    });
}

}  // namespace game
