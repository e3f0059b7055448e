#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"

namespace game {

class DeviceConfig;
class UpgradeWindowDevicePage;

// One device of the device tab: its title and a window of four of its levels around the one in use, unfolded
// by its button to every level.
class UpgradeWindowDevicePageScrollerItem : public eng::Component {
public:
    static constexpr int SUBITEM_HIGH = 200;
    static constexpr int TITLE_HIGH = 62;
    static constexpr float kWidth = 750;
    static constexpr float kTweenTime = 0.2f;

    parkObjIdEnum parkObjId = parkObjIdEnum::None;
    eng::Ref<eng::Text> deviceGroupName;
    eng::Ref<UpgradeWindowDevicePageScrollerItemSubItem> item;
    eng::Ref<eng::Transform> itemFather;
    eng::Ref<eng::Button> moreButton;
    eng::Ref<eng::Text> moreButtonText;
    eng::Ref<eng::Image> moreButtonImage;

    template <class V>
    void Reflect(V& v) {
        v("deviceGroupName", deviceGroupName);
        v("item", item);
        v("itemFather", itemFather);
        v("moreButton", moreButton);
        v("moreButtonText", moreButtonText);
        v("moreButtonImage", moreButtonImage);
    }

    void Init(const std::vector<const DeviceConfig*>& configs, UpgradeWindowDevicePage* page, int listId);
    // The levels shown folded: all of up to four, else four around the level in use.
    std::vector<const DeviceConfig*> GetFourItemConfigs() const;
    // The index of the first of the four levels shown folded, for `n` levels and the index in use (-1: none).
    static int FirstOfFour(int n, int usingIndex);
    void OnMoreButtonClicked();
    UpgradeWindowDevicePageScrollerItemSubItem* GetFirstItemForTutorial();
    bool IsMoreState() const { return _isMoreState; }
    const std::vector<eng::Ref<UpgradeWindowDevicePageScrollerItemSubItem>>& Cells() const { return _subItems; }
    // The group's height once its tweens end.
    float TargetHeight() const { return _targetHeight; }
    // The group's y in the content once its tweens end.
    float targetY = 0;

private:
    void ShowItems(const std::vector<const DeviceConfig*>& list, bool byButton);
    void SetContentHighByItemNum(int num, bool byButton);
    static int Rows(int k) { return (k - 1) / 4 + 1; }

    std::vector<eng::Ref<UpgradeWindowDevicePageScrollerItemSubItem>> _subItems;
    bool _isMoreState = false;
    std::vector<const DeviceConfig*> _deviceConfigs;
    eng::Ref<UpgradeWindowDevicePage> _upgradeWindowDevicePage;
    int _listId = 0;
    float _targetHeight = 0;
};

}  // namespace game
