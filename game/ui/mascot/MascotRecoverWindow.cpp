/*
 * Recovers the mascot at most once per window: the first tap sets a flag, and further taps or a
 * closing window do nothing.
 */
#include "game/ui/mascot/MascotRecoverWindow.h"

#include "game/state/handlers/MascotDataHandler.h"

namespace game {

void MascotRecoverWindow::AddEvent() {
    if (eng::Button* b = freeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &MascotRecoverWindow::OnFreeBtnClick));
}

void MascotRecoverWindow::OnFreeBtnClick() {
    if (_used || IsClosing()) return;
    _used = true;
    MascotDataHandler::Instance().WatchAdToRecoverMascot(true);
    Close();
}

}  // namespace game
