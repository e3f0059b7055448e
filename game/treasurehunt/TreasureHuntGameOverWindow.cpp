#include "game/treasurehunt/TreasureHuntGameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/treasurehunt/TreasureHuntRunExit.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntGameOverWindow::Init(TreasureHuntWindow* facade) {
    facade_ = facade;
    if (eng::Button* b = closeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntGameOverWindow::OnClose));
}

void TreasureHuntGameOverWindow::OnClose() {
    if (acted_) return;
    acted_ = true;
    gameObject().SetActive(false);
    TreasureHuntRunExit::Forfeit(facade_.Get());
}

}  // namespace game
