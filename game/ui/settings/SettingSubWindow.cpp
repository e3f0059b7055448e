/*
 * Links a sub-window to its settings window: Init stores the reference, and destruction uses it to
 * show the settings, if they still exist.
 */
#include "game/ui/settings/SettingSubWindow.h"

#include "game/ui/settings/SettingWindow.h"

namespace game {

void SettingSubWindow::Init(SettingWindow* settingWindow) {
    _settingWindow = settingWindow;
    if (eng::Button* button = closeBtn.Get())
        button->onClick.AddListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

void SettingSubWindow::OnDestroy() {
    if (SettingWindow* settings = _settingWindow.Get()) settings->Show();
    WindowBase::OnDestroy();
}

}  // namespace game
