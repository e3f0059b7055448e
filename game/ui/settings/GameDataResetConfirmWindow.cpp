/*
 * Asks before wiping the saved data: closing leaves everything alone, confirming schedules the
 * wipe and the quit.
 */
#include "game/ui/settings/GameDataResetConfirmWindow.h"

#include "engine/device/AppControl.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

void GameDataResetConfirmWindow::Init() {
    if (eng::Button* b = closeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
    if (eng::Button* b = confirmBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &GameDataResetConfirmWindow::OnConfirm));
}

void GameDataResetConfirmWindow::OnConfirm() {
    // A second tap during closing would otherwise schedule the wipe twice.
    if (IsClosing()) return;
    if (WindowMgr::instance) WindowMgr::instance->ShowToastByKey("showToast_ResetData");
    Close();
    // The timer belongs to TimeMgr and the lambda captures nothing, so it can run after this
    // window is gone.
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kResetDelay, [] {
            MainDataHandler::Instance().DeleteAllData();
            eng::AppControl::RequestQuit();
        });
}

}  // namespace game
