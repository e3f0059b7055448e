/*
 * Reveals what a run earned as a chain of timed steps, then hands over to the end flights. Init
 * sorts the award lines into small and big tiles, sets the flags and starts step 0; each step of
 * DoNotSkipView schedules the next through a delay. Skipping sets isZero, which SetWaitTime turns
 * into zero waits. OnClose may come at any point of the chain: it gathers the spill and the tile
 * pictures, runs the owner's callback, and starts the flights directly or leaves them to the
 * resolve window.
 */
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/treasurehunt/TreasureHuntAwardItem.h"
#include "game/treasurehunt/TreasureHuntAwardList.h"
#include "game/treasurehunt/TreasureHuntClone.h"
#include "game/treasurehunt/TreasureHuntReveal.h"
#include "game/treasurehunt/TreasureHuntTween.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntSkeleton.h"
#include "game/treasurehunt/TreasureHuntSnowSculptureResolveWindow.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

void TreasureHuntViewAllGetAwardWindow::Init(TreasureHuntWindow* facade, std::function<void()> complete,
                                             bool isLevelOver) {
    facade_ = facade;
    complete_ = std::move(complete);
    // Background and explain text both close the page, and both are live from the start, so a
    // player can leave before the reveal has finished.
    for (eng::Button* b : {bgBtn.Get(), explainTxt.Get()})
        if (b) b->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntViewAllGetAwardWindow::OnClose));
    if (eng::Button* skip = skipAniBtn.Get())
        skip->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntViewAllGetAwardWindow::OnSkipAni));
    // The lists must be filled before the chain starts, because steps 2, 5 and 8 read them.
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
            // A small line stays one tile whatever its amount, while a big line with num 3 becomes
            // three tiles. A big line with num 0 adds none.
            if (!line.IsBig()) {
                smallAwardViewData.push_back(line);
                continue;
            }
            for (int i = 0; i < line.num; ++i) awardViewData.push_back(line);
        }
    int n = static_cast<int>(awardViewData.size());
    // Three tiles fit in a row. With n = 4, (4 - 1) / 3 = 1 gives 248 + 248 = 496; with n = 7 the
    // result is 744, cut to 650. With n = 0 the integer division -1 / 3 is 0, so one row of 248
    // remains.
    float height = std::min(canMoveMaxSize_Y, static_cast<float>((n - 1) / 3) * RowHeight + RowHeight);
    if (eng::RectTransform* content = canMoveItemsObj.Get()) content->SetSizeDelta({canMoveSize_X, height});
}

std::shared_ptr<eng::Sprite> TreasureHuntViewAllGetAwardWindow::TileSprite(const eng::Ref<TreasureHuntAwardItem>& tile) {
    TreasureHuntAwardItem* item = tile.Get();
    eng::Image* icon = item ? item->itemIcon.Get() : nullptr;
    return icon ? icon->sprite : nullptr;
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
    // A wait already running keeps its length; only those scheduled from now on become 0. The
    // steps still run in order, so no tile is left out.
    isZero = true;
}

// The reveal, one step after another; once skipped every later wait is 0.
void TreasureHuntViewAllGetAwardWindow::DoNotSkipView(int step) {
    eng::Ref<TreasureHuntViewAllGetAwardWindow> self(this);
    auto after = [this, self](float wait, int nextStep) {
        // The callback goes through the reference and does nothing if the window is gone by the
        // time the delay ends.
        DelayUtil::DelayToDo(*this, SetWaitTime(wait), [self, nextStep] {
            if (auto* window = self.Get()) window->DoNotSkipView(nextStep);
        });
    };
    switch (step) {
        case 0:
            // The fade ends at the alpha the background has now, so the template decides how dark
            // it gets.
            TreasureHuntReveal::FadeIn(bg.Get(), 0.35f, bg ? bg->color.a : 1);
            if (eng::Button* explain = explainTxt.Get())
                if (auto* text = explain->gameObject().GetComponent<eng::Text>()) text->SetAlpha(0);
            if (eng::Transform* l = line.Get()) l->SetLocalScale({0, 1, 1});
            return after(0.35f, 1);
        case 1:
            if (eng::Transform* title = titleObj.Get()) {
                title->SetLocalScale({0, 1, 1});
                auto sequence = eng::Tweens::NewSequence();
                sequence->Append(Eased(eng::Tweens::Scale(*title, {1.1f, 1, 1}, 0.24f), eng::Ease::OutSine));
                sequence->Append(Eased(eng::Tweens::Scale(*title, {1, 1, 1}, 0.13f), eng::Ease::InOutSine));
            }
            // The title's two tweens take 0.24 + 0.13 = 0.37 s, so the small tiles appear while it
            // is still settling.
            return after(0.22f, 2);
        case 2:
            for (const auto& entry : smallAwardViewData)
                if (TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(smallAwardItem.Get(), smallAwardItemParent.Get())) {
                    tile->Init(entry);
                    tile->DwAniView();
                    // OnClose takes the flight pictures from these tiles. If several lines share a
                    // type, the last tile made is the one kept.
                    if (entry.awardType == AwardType::Coin) coinTile_ = tile;
                    if (entry.awardType == AwardType::Material) materialTile_ = tile;
                }
            return after(0.02f, 3);
        case 3:
            for (eng::ParticleSystem* flowers : {flowerEffect_l.Get(), flowerEffect_r.Get()})
                if (flowers) {
                    flowers->gameObject().SetActive(true);
                    flowers->Play();
                }
            return after(0.16f, 4);
        case 4:
            TreasureHuntReveal::Widen(line.Get(), 0.16f);
            return after(0.3f, 5);
        case 5:
            // One big tile every 0.1 s.
            if (nextBig_ < awardViewData.size()) {
                if (TreasureHuntAwardItem* tile = TreasureHuntClone::Copy(awardItem.Get(), awardItemParent.Get())) {
                    tile->Init(awardViewData[nextBig_]);
                    tile->DwAniView();
                }
                // The index advances even when the copy failed, so this step cannot repeat forever
                // on one entry.
                ++nextBig_;
                return after(0.1f, 5);
            }
            // With big tiles shown the chain goes straight to the explain text; otherwise the
            // empty tile area is swapped for the "nothing big" text first.
            if (!awardViewData.empty()) return after(0, 7);
            if (eng::RectTransform* content = canMoveItemsObj.Get()) content->gameObject().SetActive(false);
            if (eng::Transform* none = notBigAwardObj.Get()) {
                none->gameObject().SetActive(true);
                if (auto* text = none->gameObject().GetComponent<eng::Text>()) TreasureHuntReveal::FadeIn(text, 0.1f);
            }
            return after(0.1f, 7);
        case 7:
            if (eng::Button* explain = explainTxt.Get())
                TreasureHuntReveal::FadeIn(explain->gameObject().GetComponent<eng::Text>(), 0.17f);
            return after(0.17f, 8);
        case 8: {
            eng::Button* skip = skipAniBtn.Get();
            if (!skip) return;
            skip->gameObject().SetActive(false);
            // Without big awards the skip button comes back as a close button. OnSkipAni may have
            // made it non-interactable, and its old listener has to go so that a click only
            // closes.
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
    // Several buttons lead here, and a second pass would run the callback and the flights again.
    if (closed_) return;
    closed_ = true;
    const TreasureHuntWindow* window = facade_.Get();
    std::optional<BigNumItemData> spill;
    if (window && window->awardList) spill = window->awardList->GetSpillData();
    // Spill and pictures are read before complete_ runs, because the callback given by the game
    // window closes that window, which leads to the award list.
    std::shared_ptr<eng::Sprite> coin = TileSprite(coinTile_), material = TileSprite(materialTile_);
    if (complete_) complete_();
    // The resolve window plays the flights when it is left, so they start here only when there is
    // no spill or no window manager to show it.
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
