#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/ui/upgrade/UpgradeWindowAreaPageScrollerItem.h"

namespace game {

class ZoneConfig;
class WindowBase;

// The zone tab: the park's ticket price and guests per minute, and one row per zone, scrolled to the zone that
// can be unlocked now. It is built the next frame after it first shows.
class UpgradeWindowAreaPage : public eng::Component {
public:
    static constexpr int AREA_ITEM_HEIGHT = 192;

    eng::Ref<eng::Text> priceText;
    eng::Ref<eng::Text> guestNumText;
    eng::Ref<UpgradeWindowAreaPageScrollerItem> areaItem;
    eng::Ref<eng::Transform> areaItemFather;

    template <class V>
    void Reflect(V& v) {
        v("priceText", priceText);
        v("guestNumText", guestNumText);
        v("areaItem", areaItem);
        v("areaItemFather", areaItemFather);
    }

    void OnEnable() override;
    UpgradeWindowAreaPageScrollerItem* GetItemByZoneId(parkObjIdEnum parkObjId);
    void ScrollToCanUpgradeItemByPropertyId(parkObjIdEnum parkObjId);
    // The scroll offset for the row at `index` of `count` rows.
    static int ScrollOffset(int count, int index);
    bool IsBuilt() const { return _built; }

private:
    void Build();

    std::vector<const ZoneConfig*> _zoneConfigs;
    std::vector<eng::Ref<UpgradeWindowAreaPageScrollerItem>> _itemList;
    bool _built = false;
    bool _buildAsked = false;
};

}  // namespace game
