/*
 * Declares the page that owns the device rows and their layout. The grouped table in _map stays
 * the same between tag changes, while _groupItemList is thrown away and refilled by each rebuild.
 * Rows call back into the page with their index in the list when their height changes.
 */
#pragma once
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItem.h"
#include "game/ui/upgrade/UpgradeWindowItemButton.h"

namespace game {

class DeviceConfig;

// The device tab: one group per device of the current tag, in the order of the device table.
class UpgradeWindowDevicePage : public eng::Component {
public:
    // Slightly more than a folded group with one row of cells, which is 200 + 62 = 262 high.
    static constexpr float kGroupPitch = 262.2f;

    using LevelMap = std::vector<std::pair<parkObjIdEnum, std::vector<const DeviceConfig*>>>;

    // The row that InitScrollerView copies for each device; Init hides it.
    eng::Ref<UpgradeWindowDevicePageScrollerItem> deviceGroup;
    eng::Ref<eng::RectTransform> deviceContent;
    eng::Ref<UpgradeWindowItemButton> upgradeWindowItemButton;

    template <class V>
    void Reflect(V& v) {
        v("deviceGroup", deviceGroup);
        v("deviceContent", deviceContent);
        v("upgradeWindowItemButton", upgradeWindowItemButton);
    }

    void Init();
    void OnTagViewByParkEnum(const std::vector<parkObjIdEnum>* parks);
    void InitScrollerView(const std::vector<parkObjIdEnum>* parks);
    // Shifts the groups after firstNum by distance and shrinks the content by the same amount; a
    // negative distance makes room.
    void MoveScrollerItems(int firstNum, float distance);
    UpgradeWindowDevicePageScrollerItemSubItem* GetTargetGroupFirstItemAndScrollForTutorial(parkObjIdEnum parkObjId);
    const std::vector<eng::Ref<UpgradeWindowDevicePageScrollerItem>>& Groups() const { return _groupItemList; }
    // The content's height once its tweens end.
    float ContentHeight() const { return _contentHeight; }

private:
    static LevelMap GroupDeviceTable();
    static std::string Describe(const LevelMap& map);

    LevelMap _map;
    std::vector<eng::Ref<UpgradeWindowDevicePageScrollerItem>> _groupItemList;
    // The end value, ahead of the height on screen while a tween runs.
    float _contentHeight = 0;
};

}  // namespace game
