#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/records/ParkObjStateEnum.h"

namespace game {

class DeviceConfig;

// One level cell of a device group: the level's picture and, by its state, owned or in use, its price, the
// experience it still needs, or a dimmed picture for a level not reachable yet. Tapping it opens the level's
// detail window or says why it cannot be bought.
class UpgradeWindowDevicePageScrollerItemSubItem : public eng::Component {
public:
    eng::Ref<eng::Image> itemImage;
    eng::Ref<eng::Text> valueText;
    eng::Ref<eng::Image> coinImage;
    eng::Ref<eng::Image> expImage;
    eng::Ref<eng::Image> okImage;
    eng::Ref<eng::Image> isUsingImage;
    eng::Ref<eng::Text> stateText;
    eng::Ref<eng::Image> itemBottomImage;
    eng::Ref<eng::Button> showDetailButton;

    template <class V>
    void Reflect(V& v) {
        v("itemImage", itemImage);
        v("valueText", valueText);
        v("coinImage", coinImage);
        v("expImage", expImage);
        v("okImage", okImage);
        v("isUsingImage", isUsingImage);
        v("stateText", stateText);
        v("itemBottomImage", itemBottomImage);
        v("showDetailButton", showDetailButton);
    }

    void Init(const DeviceConfig& deviceConfig);
    void OnDestroy() override;
    void OnShowDetailButton();
    ParkObjStateEnum State() const { return _deviceStateEnum; }
    const DeviceConfig* Config() const { return _deviceConfig; }

private:
    void UpdateInformation();
    void ShowPrice(bool exp);
    void OnExpChange();
    void OnCoinChange();

    ParkObjStateEnum _deviceStateEnum = ParkObjStateEnum::NotUnlock;
    const DeviceConfig* _deviceConfig = nullptr;
    bool _isExpEnoughLastUpdate = false;
    bool _isCoinEnoughLastUpdate = false;
    bool _subscribed = false;
};

}  // namespace game
