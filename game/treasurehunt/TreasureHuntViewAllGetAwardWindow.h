/*
 * Declares the results page: the template's widgets, the two award lists that feed its tiles, and
 * the state of a reveal that can be skipped or closed midway. Init has to run once after the page
 * is created, since it binds the buttons and starts the reveal.
 */
#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"
#include "game/core/windows/PageBase.h"
#include "game/treasurehunt/AwardViewData.h"

namespace game {

class TreasureHuntAwardItem;
class TreasureHuntWindow;

// The results of a run that ended well: small tiles for coins and materials, big ones per sculpture or card, flags
// when the run was cleared. Closing it closes the game window.
class TreasureHuntViewAllGetAwardWindow : public PageBase {
public:
    static constexpr float canMoveSize_X = 660;
    // At 248 per row this shows two full rows and part of a third: 650 - 496 = 154.
    static constexpr float canMoveMaxSize_Y = 650;
    static constexpr float RowHeight = 248;

    eng::Ref<eng::Button> explainTxt;
    eng::Ref<eng::SkeletonGraphic> flag1;
    eng::Ref<eng::SkeletonGraphic> flag2;
    eng::Ref<eng::ParticleSystem> flowerEffect_l;
    eng::Ref<eng::ParticleSystem> flowerEffect_r;
    eng::Ref<eng::Transform> titleObj;
    eng::Ref<eng::Transform> line;
    eng::Ref<eng::Image> bg;
    eng::Ref<eng::Transform> notBigAwardObj;
    eng::Ref<eng::Button> skipAniBtn;
    eng::Ref<eng::Transform> awardItemParent;
    eng::Ref<TreasureHuntAwardItem> awardItem;
    eng::Ref<eng::Transform> smallAwardItemParent;
    eng::Ref<TreasureHuntAwardItem> smallAwardItem;
    eng::Ref<eng::RectTransform> canMoveItemsObj;
    eng::Ref<eng::Button> bgBtn;
    // One entry per big tile, not per award line. A line with num 3 is stored three times, and
    // each copy still carries num 3.
    std::vector<AwardViewData> awardViewData;
    std::vector<AwardViewData> smallAwardViewData;
    // Set by skipping and not reset by this class, so a skipped reveal stays skipped.
    bool isZero = false;

    template <class V>
    void Reflect(V& v) {
        PageBase::Reflect(v);
        v("explainTxt", explainTxt);
        v("flag1", flag1);
        v("flag2", flag2);
        v("flowerEffect_l", flowerEffect_l);
        v("flowerEffect_r", flowerEffect_r);
        v("titleObj", titleObj);
        v("line", line);
        v("bg", bg);
        v("notBigAwardObj", notBigAwardObj);
        v("skipAniBtn", skipAniBtn);
        v("awardItemParent", awardItemParent);
        v("awardItem", awardItem);
        v("smallAwardItemParent", smallAwardItemParent);
        v("smallAwardItem", smallAwardItem);
        v("canMoveItemsObj", canMoveItemsObj);
        v("bgBtn", bgBtn);
    }

    void Init(TreasureHuntWindow* facade, std::function<void()> complete, bool isLevelOver);
    void OnSkipAni();
    // Wraps the delays between steps only; tween durations are not shortened by a skip.
    float SetWaitTime(float time) const { return isZero ? 0 : time; }
    void OnClose();

private:
    void ClassifyAwardData();
    void SetFlagEffect(bool isView);
    void DoNotSkipView(int step);
    // The picture a small tile shows, for the end flights; null without the tile.
    static std::shared_ptr<eng::Sprite> TileSprite(const eng::Ref<TreasureHuntAwardItem>& tile);

    eng::Ref<TreasureHuntWindow> facade_;
    std::function<void()> complete_;
    // Empty until step 2 has made the small tiles, so closing earlier, or without such an award,
    // gives null pictures.
    eng::Ref<TreasureHuntAwardItem> coinTile_, materialTile_;
    bool closed_ = false;
    // Index of the next big tile to show. It outlives the single call because step 5 schedules
    // itself once per tile.
    size_t nextBig_ = 0;
};

}  // namespace game
