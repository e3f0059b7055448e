#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/windows/PageBase.h"
#include "game/ui/windows/CongratulateUnlockZoneWindowSubItem.h"

namespace game {

class ZoneConfig;

// The page after a zone was unlocked: what the zone brings (its buildings, then its devices) and the ticket price
// before and after. The list scrolls only when its cells do not fit.
class CongratulateUnlockZoneWindow : public PageBase {
public:
    static constexpr int ITEM_ROW_NUM = 3;
    static constexpr int ITEM_HEIGHT = 250;
    static constexpr int OTHER_PART_HEIGHT = 760;

    eng::Ref<eng::Text> subTitleText;
    eng::Ref<eng::Text> beforePriceText;
    eng::Ref<eng::Text> laterPriceText;
    eng::Ref<eng::Button> maskCloseButton;
    eng::Ref<CongratulateUnlockZoneWindowSubItem> deviceOrBuildingItem;
    eng::Ref<eng::Transform> deviceOrBuildingItemFather;
    eng::Ref<eng::Image> scrollView;
    eng::Ref<eng::Image> viewPort;

    template <class V>
    void Reflect(V& v) {
        PageBase::Reflect(v);
        v("subTitleText", subTitleText);
        v("beforePriceText", beforePriceText);
        v("laterPriceText", laterPriceText);
        v("maskCloseButton", maskCloseButton);
        v("deviceOrBuildingItem", deviceOrBuildingItem);
        v("deviceOrBuildingItemFather", deviceOrBuildingItemFather);
        v("scrollView", scrollView);
        v("viewPort", viewPort);
    }

    void AddEvent() override;
    void Init(parkObjIdEnum zoneId);
    // Whether `num` cells fit on the screen without scrolling.
    static bool IsContentByItemNum(int num);
    int CellCount() const { return cellCount; }

private:
    CongratulateUnlockZoneWindowSubItem* NewCell();

    const ZoneConfig* _zoneConfig = nullptr;
    int cellCount = 0;
};

}  // namespace game
