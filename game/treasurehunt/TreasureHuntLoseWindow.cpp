#include "game/treasurehunt/TreasureHuntLoseWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/windows/WindowMgr.h"
#include "game/treasurehunt/TreasureHuntAwardItem.h"
#include "game/treasurehunt/TreasureHuntClone.h"
#include "game/treasurehunt/TreasureHuntRunExit.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntLoseWindow::Init(const std::vector<AwardViewData>& lines, TreasureHuntWindow* facade) {
    viewAwardData = lines;
    facade_ = facade;
    OnView();
    TreasureHuntServices::Get().HuntReviveButtonShow();
    if (eng::Button* b = adBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntLoseWindow::OnAd));
    if (eng::Button* b = closeBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntLoseWindow::OnForfeit));
}

void TreasureHuntLoseWindow::OnView() {
    for (const auto& line : viewAwardData)
        if (!line.IsBig()) CreateSmallAwardItem(line);
    for (const auto& line : viewAwardData)
        if (line.IsBig())
            for (int i = 0; i < line.num; ++i) CreateAwardItem(line);
    if (eng::Transform* none = notBigAwardObj.Get()) none->gameObject().SetActive(!isHaveBigAward);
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
    if (acted_ || IsClosing()) return false;
    acted_ = true;
    return true;
}

void TreasureHuntLoseWindow::OnAd() {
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
            if (!w->TakeAct()) return;
            if (TreasureHuntWindow* game = w->facade_.Get()) game->OnGameLoseAd();
            w->Close();
        },
        [self] {
            TreasureHuntLoseWindow* w = self.Get();
            if (!w) return;
            w->adWaiting_ = false;
            if (WindowMgr::instance) WindowMgr::instance->ShowToast("广告复活失败", 1);
        });
}

void TreasureHuntLoseWindow::ShowFreeBtnForTutorial(std::function<void()> clickHandler) {
    eng::Button* b = freeBtn.Get();
    if (!b) return;
    b->gameObject().SetActive(true);
    eng::Ref<TreasureHuntLoseWindow> self(this);
    b->onClick.AddListener(eng::Delegate<>::Lambda(this, "tutorialFree", [self, clickHandler] {
        TreasureHuntLoseWindow* w = self.Get();
        if (!w || w->acted_) return;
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
