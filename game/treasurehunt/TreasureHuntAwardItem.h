#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/treasurehunt/AwardViewData.h"

namespace game {

// One reward tile of the award bubbles and the result windows.
class TreasureHuntAwardItem : public eng::Component {
public:
    eng::Ref<eng::Image> itemIcon;
    eng::Ref<eng::Text> numTxt;
    eng::Ref<eng::Transform> itemObj;
    AwardViewData data;

    template <class V>
    void Reflect(V& v) {
        v("itemIcon", itemIcon);
        v("numTxt", numTxt);
        v("itemObj", itemObj);
    }

    void Init(const AwardViewData& viewData);
    // Pops the tile in: 0 → 1.2 in 0.17 s, then 1 in 0.13 s.
    void DwAniView();
};

}  // namespace game
