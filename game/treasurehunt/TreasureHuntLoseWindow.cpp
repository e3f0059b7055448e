/*
 * Reveals what the run holds step by step, then lets the player choose between a revive and the
 * forfeit. Init stores the award lines and starts OnView, which reschedules itself through delayed
 * calls until step 6 shows the buttons. Both revive paths, ad and tutorial, end in the game
 * window's OnGameLoseAd, while the forfeit goes through TreasureHuntRunExit. They share acted_,
 * claimed through TakeAct, so the first one to finish wins.
 */
#include "game/treasurehunt/TreasureHuntLoseWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/time/DelayUtil.h"
#include "game/treasurehunt/TreasureHuntAwardItem.h"
#include "game/treasurehunt/TreasureHuntClone.h"
#include "game/treasurehunt/TreasureHuntReveal.h"
#include "game/treasurehunt/TreasureHuntRunExit.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntLoseWindow::Init(const std::vector<AwardViewData>& lines, TreasureHuntWindow* facade) {
    viewAwardData = lines;
    facade_ = facade;
    // Shrunk to nothing before the reveal starts; RevealButtons pops them up in the last step, so
    // no choice is offered while awards are still appearing.
    for (eng::Button* b : {closeBtn.Get(), adBtn.Get(), freeBtn.Get()})
        if (b) b->transform().SetLocalScale({0, 0, 0});
    OnView(0);
    TreasureHuntServices::Get().HuntReviveButtonShow();
    if (eng::Button* b = adBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntLoseWindow::OnAd));
    if (eng::Button* b = closeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntLoseWindow::OnForfeit));
}

void TreasureHuntLoseWindow::OnView(int step) {
    eng::Ref<TreasureHuntLoseWindow> self(this);
    // Used only within this call, so capturing this is fine here; the delayed lambda outlives the
    // call and goes through the Ref, which ends the chain if the window is gone.
    auto next = [this, self, step](float wait) {
        DelayUtil::DelayToDo(*this, wait, [self, step] {
            if (TreasureHuntLoseWindow* w = self.Get()) w->OnView(step + 1);
        });
    };
    switch (step) {
        case 0:
            // Fades to the alpha the mask already has, or to 1 without a mask, so the dimming set
            // on the image is kept.
            TreasureHuntReveal::FadeIn(bgMask.Get(), 0.35f, bgMask ? bgMask->color.a : 1);
            if (eng::Image* penguin = penguinIng.Get()) penguin->SetAlpha(0);
            if (eng::Text* message = messageTxt.Get()) message->SetAlpha(0);
            if (eng::Text* explain = explainTxt.Get()) explain->SetAlpha(0);
            if (eng::Transform* l = line.Get()) l->SetLocalScale({0, 1, 1});
            // Turns amounts into single tiles: a big line with num 3 adds three entries, and a
            // zero or negative num adds none.
            for (const auto& l : viewAwardData)
                if (l.IsBig()) bigTiles_.insert(bigTiles_.end(), static_cast<size_t>(std::max(l.num, 0)), l);
            return next(0.1f);
        case 1:
            TreasureHuntReveal::FadeIn(penguinIng.Get(), 0.24f);
            TreasureHuntReveal::FadeIn(messageTxt.Get(), 0.24f);
            return next(0.1f);
        case 2:
            for (const auto& l : viewAwardData)
                if (!l.IsBig()) CreateSmallAwardItem(l);
            return next(0.1f);
        case 3:
            TreasureHuntReveal::Widen(line.Get(), 0.16f);
            return next(0.1f);
        case 4:
            // One big tile per sculpture or card, 0.1 s apart.
            if (nextBig_ < bigTiles_.size()) {
                CreateAwardItem(bigTiles_[nextBig_++]);
                // Re-enters step 4 and not the next one. With two entries, tiles appear on the
                // first two passes and the third finds nextBig_ at 2 and moves on to step 5.
                DelayUtil::DelayToDo(*this, 0.1f, [self] {
                    if (TreasureHuntLoseWindow* w = self.Get()) w->OnView(4);
                });
                return;
            }
            return next(0);
        case 5:
            // Set by CreateAwardItem once a tile is really made, so the "no big award" text also
            // shows when the tile copy failed.
            if (isHaveBigAward) return next(0);
            if (eng::Transform* none = notBigAwardObj.Get()) {
                none->gameObject().SetActive(true);
                if (auto* text = none->gameObject().GetComponent<eng::Text>()) TreasureHuntReveal::FadeIn(text, 0.1f);
            }
            return next(0.1f);
        case 6:
            TreasureHuntReveal::FadeIn(explainTxt.Get(), 0.24f);
            RevealButtons();
            return;
        default: return;
    }
}

void TreasureHuntLoseWindow::RevealButtons() {
    for (eng::Button* b : {closeBtn.Get(), adBtn.Get(), freeBtn.Get()})
        if (b) TreasureHuntReveal::PopButton(&b->transform());
}

void TreasureHuntLoseWindow::CreateAwardItem(const AwardViewData& data) {
    TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(awardItem.Get(), awardItemParent.Get());
    if (!tile) return;
    tile->Init(data);
    tile->DwAniView();
    isHaveBigAward = true;
}

void TreasureHuntLoseWindow::CreateSmallAwardItem(const AwardViewData& data) {
    if (TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(smallAwardItem.Get(), smallAwardItemParent.Get()))
        tile->Init(data);
}

bool TreasureHuntLoseWindow::TakeAct() {
    // Also refuses once the window is closing, so a late ad result cannot revive a run from a
    // window on its way out.
    if (acted_ || IsClosing()) return false;
    acted_ = true;
    return true;
}

void TreasureHuntLoseWindow::OnAd() {
    // adWaiting_ blocks a second ad request while one is pending, yet acted_ stays free, so the
    // forfeit can still be taken meanwhile.
    if (acted_ || adWaiting_) return;
    adWaiting_ = true;
    TreasureHuntServices::Get().HuntReviveButtonClicked();
    eng::Ref<TreasureHuntLoseWindow> self(this);
    TreasureHuntServices::Get().WatchRewardAd(
        ResurgenceAdPos,
        [self] {
            TreasureHuntLoseWindow* w = self.Get();
            if (!w) return;
            w->adWaiting_ = false;
            // Claimed only now that the ad has paid off; if the forfeit came first, this fails and
            // no revive follows.
            if (!w->TakeAct()) return;
            if (TreasureHuntWindow* game = w->facade_.Get()) game->OnGameLoseAd();
            w->Close();
        },
        [self] {
            TreasureHuntLoseWindow* w = self.Get();
            if (!w) return;
            // Nothing was claimed, so releasing the wait lets the player try the ad again or
            // forfeit.
            w->adWaiting_ = false;
            if (WindowMgr::instance) WindowMgr::instance->ShowToast("广告复活失败", 1);
        });
}

void TreasureHuntLoseWindow::ShowFreeBtnForTutorial(std::function<void()> clickHandler) {
    eng::Button* b = freeBtn.Get();
    if (!b) return;
    // Only activates the button; its scale is still governed by Init and RevealButtons.
    b->gameObject().SetActive(true);
    eng::Ref<TreasureHuntLoseWindow> self(this);
    b->onClick.AddListener(eng::Delegate<>::Lambda(this, "tutorialFree", [self, clickHandler] {
        TreasureHuntLoseWindow* w = self.Get();
        if (!w || w->acted_) return;
        // Runs before the revive and the closing, so the tutorial's handler still finds the window
        // open.
        if (clickHandler) clickHandler();
        w->OnFreeBtnClickForTutorial();
    }));
}

void TreasureHuntLoseWindow::OnFreeBtnClickForTutorial() {
    if (!TakeAct()) return;
    if (TreasureHuntWindow* game = facade_.Get()) game->OnGameLoseAd();
    Close();
}

void TreasureHuntLoseWindow::OnForfeit() {
    if (!TakeAct()) return;
    Close();
    TreasureHuntRunExit::Forfeit(facade_.Get());
}

}  // namespace game
