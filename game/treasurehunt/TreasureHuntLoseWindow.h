#pragma once
#include <functional>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/PageBase.h"
#include "game/treasurehunt/AwardViewData.h"

namespace game {

class TreasureHuntAwardItem;
class TreasureHuntWindow;

// The first bomb of a run: what the run holds so far, one revive for an ad, or the forfeit.
class TreasureHuntLoseWindow : public PageBase {
public:
    static constexpr int ResurgenceAdPos = 14;

    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> freeBtn;
    eng::Ref<eng::Button> adBtn;
    eng::Ref<eng::Transform> awardItemParent;
    eng::Ref<TreasureHuntAwardItem> awardItem;
    eng::Ref<eng::Transform> smallAwardItemParent;
    eng::Ref<TreasureHuntAwardItem> smallAwardItem;
    eng::Ref<eng::Transform> notBigAwardObj;
    eng::Ref<eng::Image> penguinIng;
    eng::Ref<eng::Text> messageTxt;
    eng::Ref<eng::Transform> line;
    eng::Ref<eng::Text> explainTxt;
    std::vector<AwardViewData> viewAwardData;
    bool isHaveBigAward = false;

    template <class V>
    void Reflect(V& v) {
        PageBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("freeBtn", freeBtn);
        v("adBtn", adBtn);
        v("awardItemParent", awardItemParent);
        v("awardItem", awardItem);
        v("smallAwardItemParent", smallAwardItemParent);
        v("smallAwardItem", smallAwardItem);
        v("notBigAwardObj", notBigAwardObj);
        v("penguinIng", penguinIng);
        v("messageTxt", messageTxt);
        v("line", line);
        v("explainTxt", explainTxt);
    }

    void Init(const std::vector<AwardViewData>& lines, TreasureHuntWindow* facade);
    void OnAd();
    void ShowFreeBtnForTutorial(std::function<void()> clickHandler);
    void OnFreeBtnClickForTutorial();
    void CreateAwardItem(const AwardViewData& data);
    void CreateSmallAwardItem(const AwardViewData& data);

private:
    // The reveal, a step every 0.1 s: mask, picture and message, small tiles, line, big tiles, then the buttons.
    void OnView(int step);
    void RevealButtons();
    void OnForfeit();
    // One act per window: a revive or the forfeit, whichever comes first.
    bool TakeAct();

    eng::Ref<TreasureHuntWindow> facade_;
    bool acted_ = false;
    bool adWaiting_ = false;
    // One entry per sculpture or card unit, in line order.
    std::vector<AwardViewData> bigTiles_;
    size_t nextBig_ = 0;
};

}  // namespace game
