#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/ui/upgrade/UpgradeWindowBuildingPageScrollerItem.h"

namespace game {

// The building tab: one row per building in table order, and two tag buttons that scroll to the business and
// the skiing buildings. It is built when it first shows.
class UpgradeWindowBuildingPage : public eng::Component {
public:
    enum class TagState : int { BusinessTag = 0, SkiingTag = 1 };

    eng::Ref<UpgradeWindowBuildingPageScrollerItem> buildingItem;
    eng::Ref<eng::Transform> buildingItemFather;
    eng::Ref<eng::Button> businessTagButton;
    eng::Ref<eng::Button> skiingTagButton;
    int skiingFirstNum = 2;

    template <class V>
    void Reflect(V& v) {
        v("buildingItem", buildingItem);
        v("buildingItemFather", buildingItemFather);
        v("businessTagButton", businessTagButton);
        v("skiingTagButton", skiingTagButton);
        v("skiingFirstNum", skiingFirstNum);
    }

    void OnEnable() override;
    void OnBusinessTagClick();
    void OnSkiingTagClick();
    // The row container's y that shows row `num` (from 1) at the top.
    float GetYByNum(int num) const;

private:
    void Build();
    void MoveTo(float y);

    bool _built = false;
};

}  // namespace game
