#pragma once
#include <climits>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class ZoneConfig;
class WindowBase;

// One zone of the upgrade window's zone page: picture, name, the ticket price it adds, and exactly one of the
// unlock button, the two buttons telling what is missing (experience first), or the done mark.
class UpgradeWindowAreaPageScrollerItem : public eng::Component {
public:
    static constexpr int MAX_COIN = INT_MAX;
    static constexpr int MAX_EXP = INT_MAX;

    eng::Ref<eng::Image> areaImage;
    eng::Ref<eng::Text> areaNameText;
    eng::Ref<eng::Text> areaDescText;
    eng::Ref<eng::Text> priceAddText;
    eng::Ref<eng::Button> unlockButton;
    eng::Ref<eng::Text> unlockButtonText;
    eng::Ref<eng::Button> canNotUnlockByExpButton;
    eng::Ref<eng::Text> canNotUnlockByExpButtonText;
    eng::Ref<eng::Button> canNotUnlockByCoinButton;
    eng::Ref<eng::Text> canNotUnlockByCoinButtonText;
    eng::Ref<eng::Image> completeImage;
    parkObjIdEnum parkObjId = parkObjIdEnum::None;

    template <class V>
    void Reflect(V& v) {
        v("areaImage", areaImage);
        v("areaNameText", areaNameText);
        v("areaDescText", areaDescText);
        v("priceAddText", priceAddText);
        v("unlockButton", unlockButton);
        v("unlockButtonText", unlockButtonText);
        v("canNotUnlockByExpButton", canNotUnlockByExpButton);
        v("canNotUnlockByExpButtonText", canNotUnlockByExpButtonText);
        v("canNotUnlockByCoinButton", canNotUnlockByCoinButton);
        v("canNotUnlockByCoinButtonText", canNotUnlockByCoinButtonText);
        v("completeImage", completeImage);
    }

    // `window` is the upgrade window: taps are ignored once it closes.
    void Init(const ZoneConfig& zoneConfig, WindowBase* window);
    void OnDestroy() override;

    BigNumber GetNeedCoin() const;
    BigNumber GetNeedExp() const;
    const std::string& GetAreaName() const;
    const std::string& GetAreaDesc() const;
    const std::string& GetPriceAdd() const;
    // How many times the row was drawn (a redraw follows only a change of what is affordable).
    int DrawCount() const { return _drawCount; }

    void OnUnlockButtonClick();

private:
    void UpdatePage();
    void OnExpChange();
    void OnCoinChange();
    bool Usable() const;

    const ZoneConfig* _zoneConfig = nullptr;
    eng::Ref<WindowBase> _window;
    bool _isCoinEnoughLastUpdate = false;
    bool _isExpEnoughLastUpdate = false;
    bool _subscribed = false;
    int _drawCount = 0;
};

}  // namespace game
