/*
 * Holds the widget references, the chosen config row and the last known affordability of one
 * property row. Reflect exposes the widgets under fixed names, while the private state is set up
 * by Init. Init has to come before the button handlers and the redraw, because they use the config
 * pointers and flags it sets. After that the row redraws itself on coin and experience events
 * until OnDestroy.
 */
#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/PropertyIdEnum.h"

namespace game {

class BuildingConfig;
class BuildingDTO;
class BuildingUpgradeConfig;
class BuildingUpgradeDescConfig;
class WindowBase;

// An upgradable property of the building window: its next level (or its last one at the maximum), the price and
// the button that buys it, following coin and experience changes.
class BuildingDetailWindowCanUpgradePropertyItem : public eng::Component {
public:
    eng::Ref<eng::Text> propertyNameAndLevel;
    eng::Ref<eng::Image> propertyImage;
    eng::Ref<eng::Text> propertyDescText;
    eng::Ref<eng::Text> propertyValueText;
    eng::Ref<eng::Text> getExpValueText;
    eng::Ref<eng::Image> splitLineImage;
    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::Text> upgradeButtonValueText;
    eng::Ref<eng::Button> canNotUpgradeButton;
    eng::Ref<eng::Text> canNotUpgradeButtonValueText;
    eng::Ref<eng::Image> canNotUpgradeButtonImg;
    eng::Ref<eng::Image> maxLevelImage;
    PropertyIdEnum propertyIdEnum = PropertyIdEnum::None;

    template <class V>
    void Reflect(V& v) {
        // Only widgets are visited; propertyIdEnum is left out and gets its value in Init.
        v("propertyNameAndLevel", propertyNameAndLevel);
        v("propertyImage", propertyImage);
        v("propertyDescText", propertyDescText);
        v("propertyValueText", propertyValueText);
        v("getExpValueText", getExpValueText);
        v("splitLineImage", splitLineImage);
        v("upgradeButton", upgradeButton);
        v("upgradeButtonValueText", upgradeButtonValueText);
        v("canNotUpgradeButton", canNotUpgradeButton);
        v("canNotUpgradeButtonValueText", canNotUpgradeButtonValueText);
        v("canNotUpgradeButtonImg", canNotUpgradeButtonImg);
        v("maxLevelImage", maxLevelImage);
    }

    // `window` is the detail window: taps are ignored once it closes.
    void Init(const BuildingConfig& buildingConfig, PropertyIdEnum propertyId, bool isShowLine, WindowBase* window);
    void OnDestroy() override;

    void OnUpgradeButton();
    void OnCanNotUpgradeButton();
    // False before Init, and also when Init found no config row.
    bool IsMaxLevel() const { return _isMaxLevel; }

private:
    void UpdateRightPart();
    void OnExpChange();
    void OnCoinChange();
    bool IsCoinOwned() const;
    bool IsExpOwned() const;
    bool Usable() const;

    const BuildingConfig* _buildingConfig = nullptr;
    std::shared_ptr<BuildingDTO> _buildingDTO;
    // The next level's row, or the owned one at the maximum; null if the lookup failed, and then
    // the row is inactive.
    const BuildingUpgradeConfig* _buildingUpgradeConfig = nullptr;
    const BuildingUpgradeDescConfig* _buildingUpgradeDescConfig = nullptr;
    eng::Ref<WindowBase> _window;
    // The results last drawn, compared with fresh ones so that an event without a flip costs no
    // redraw.
    bool _isExpEnoughLastUpdate = false;
    bool _isCoinEnoughLastUpdate = false;
    bool _isMaxLevel = false;
    // Set at the end of Init; tells OnDestroy whether there are listeners to remove.
    bool _subscribed = false;
};

}  // namespace game
