/*
 * Plays the entrance of the panel and turns a press of its button into the end of the run. Init
 * keeps the game window, starts the staggered fades and then wires the button, whose handler hides
 * the panel and hands that window to the forfeit.
 */
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/time/DelayUtil.h"
#include "game/treasurehunt/TreasureHuntReveal.h"
#include "game/treasurehunt/TreasureHuntRunExit.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntGameOverWindow::Init(TreasureHuntWindow* facade) {
    facade_ = facade;
    PlayShow();
    if (eng::Button* b = closeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntGameOverWindow::OnClose));
}

void TreasureHuntGameOverWindow::PlayShow() {
    TreasureHuntReveal::FadeIn(bgMask.Get(), 0.25f, 0.8f);
    FadeInAt(0.22f, titleImg.Get());
    for (const auto& img : imgs) FadeInAt(0.32f, img.Get());
    FadeInAt(0.32f, messageTxt.Get());
    FadeInAt(0.45f, leafImg.Get());
    if (eng::Button* b = closeBtn.Get()) TreasureHuntReveal::PopButton(&b->transform());
}

void TreasureHuntGameOverWindow::FadeInAt(float at, eng::Graphic* graphic) {
    if (!graphic) return;
    // Hidden at once, or the graphic would stand visible until its delayed fade begins.
    graphic->SetAlpha(0);
    eng::Ref<eng::Graphic> ref(graphic);
    DelayUtil::DelayToDo(*this, at, [ref] {
        if (eng::Graphic* g = ref.Get()) TreasureHuntReveal::FadeIn(g, 0.3f);
    });
}

void TreasureHuntGameOverWindow::OnClose() {
    // Never reset, so repeated presses forfeit the run a single time.
    if (acted_) return;
    acted_ = true;
    gameObject().SetActive(false);
    TreasureHuntRunExit::Forfeit(facade_.Get());
}

}  // namespace game
