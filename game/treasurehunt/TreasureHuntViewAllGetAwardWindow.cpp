#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/treasurehunt/TreasureHuntAwardItem.h"
#include "game/treasurehunt/TreasureHuntAwardList.h"
#include "game/treasurehunt/TreasureHuntClone.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntSkeleton.h"
#include "game/treasurehunt/TreasureHuntSnowSculptureResolveWindow.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntViewAllGetAwardWindow::Init(TreasureHuntWindow* facade, std::function<void()> complete,
                                             bool isLevelOver) {
    facade_ = facade;
    complete_ = std::move(complete);
    for (eng::Button* b : {bgBtn.Get(), explainTxt.Get()})
        if (b) b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntViewAllGetAwardWindow::OnClose));
    if (eng::Button* skip = skipAniBtn.Get())
        skip->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntViewAllGetAwardWindow::OnSkipAni));
    ClassifyAwardData();
    SetFlagEffect(isLevelOver);
    DoNotSkipView(0);
}

void TreasureHuntViewAllGetAwardWindow::ClassifyAwardData() {
    awardViewData.clear();
    smallAwardViewData.clear();
    const TreasureHuntWindow* window = facade_.Get();
    const TreasureHuntAwardList* list = window ? window->awardList.Get() : nullptr;
    if (list)
        for (const auto& line : list->viewAwardData) {
            if (!line.IsBig()) {
                smallAwardViewData.push_back(line);
                continue;
            }
            for (int i = 0; i < line.num; ++i) awardViewData.push_back(line);
        }
    int n = static_cast<int>(awardViewData.size());
    float height = std::min(canMoveMaxSize_Y, static_cast<float>((n - 1) / 3) * RowHeight + RowHeight);
    if (eng::RectTransform* content = canMoveItemsObj.Get()) content->SetSizeDelta({canMoveSize_X, height});
}

void TreasureHuntViewAllGetAwardWindow::SetFlagEffect(bool isView) {
    for (eng::SkeletonGraphic* flag : {flag1.Get(), flag2.Get()}) {
        if (!flag) continue;
        flag->gameObject().SetActive(isView);
        if (isView) TreasureHuntSkeleton::PlayLoop(flag, "animation");
    }
}

void TreasureHuntViewAllGetAwardWindow::OnSkipAni() {
    if (eng::Button* skip = skipAniBtn.Get()) skip->interactable = false;
    isZero = true;
}

// The reveal, one step after another; once skipped every later wait is 0.
void TreasureHuntViewAllGetAwardWindow::DoNotSkipView(int step) {
    eng::Ref<TreasureHuntViewAllGetAwardWindow> self(this);
    auto next = [self, step](float wait) {
        TreasureHuntViewAllGetAwardWindow* w = self.Get();
        if (!w) return;
        DelayUtil::DelayToDo(*w, w->SetWaitTime(wait), [self, step] {
            if (auto* window = self.Get()) window->DoNotSkipView(step + 1);
        });
    };
    switch (step) {
        case 0: return next(0.35f + 0.22f);
        case 1:
            for (const auto& line : smallAwardViewData)
                if (TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(smallAwardItem.Get(), smallAwardItemParent.Get())) {
                    tile->Init(line);
                    hasCoin_ = hasCoin_ || line.awardType == AwardType::Coin;
                    hasMaterial_ = hasMaterial_ || line.awardType == AwardType::Material;
                }
            for (eng::ParticleSystem* flowers : {flowerEffect_l.Get(), flowerEffect_r.Get()})
                if (flowers) {
                    flowers->gameObject().SetActive(true);
                    flowers->Play();
                }
            return next(0.02f + 0.16f + 0.3f);
        case 2:
            if (nextBig_ < awardViewData.size()) {
                if (TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(awardItem.Get(), awardItemParent.Get())) {
                    tile->Init(awardViewData[nextBig_]);
                    tile->DwAniView();
                }
                ++nextBig_;
                DelayUtil::DelayToDo(*this, SetWaitTime(0.1f), [self] {
                    if (auto* window = self.Get()) window->DoNotSkipView(2);
                });
                return;
            }
            if (awardViewData.empty()) {
                if (eng::RectTransform* content = canMoveItemsObj.Get()) content->gameObject().SetActive(false);
                if (eng::Transform* none = notBigAwardObj.Get()) none->gameObject().SetActive(true);
            }
            return next(0.1f + 0.17f);
        case 3: {
            eng::Button* skip = skipAniBtn.Get();
            if (!skip) return;
            skip->gameObject().SetActive(false);
            if (!awardViewData.empty()) return;
            skip->interactable = true;
            skip->onClick.RemoveAllListeners();
            skip->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntViewAllGetAwardWindow::OnClose));
            skip->gameObject().SetActive(true);
            return;
        }
        default: return;
    }
}

void TreasureHuntViewAllGetAwardWindow::OnClose() {
    if (closed_) return;
    closed_ = true;
    const TreasureHuntWindow* window = facade_.Get();
    std::optional<BigNumItemData> spill;
    if (window && window->awardList) spill = window->awardList->GetSpillData();
    bool coin = hasCoin_, material = hasMaterial_;
    if (complete_) complete_();
    if (spill && WindowMgr::instance) {
        BigNumItemData paid = *spill;
        WindowMgr::instance->ShowAsync<TreasureHuntSnowSculptureResolveWindow>(
            WindowPrefabKeyEnum::treasureHuntSnowSculptureResolveWindow,
            [paid, coin, material](TreasureHuntSnowSculptureResolveWindow* resolve) {
                if (resolve) resolve->Init(paid, coin, material);
            });
    } else {
        TreasureHuntServices::Get().PlayEndFlights(coin, material);
    }
    Close();
}

}  // namespace game
