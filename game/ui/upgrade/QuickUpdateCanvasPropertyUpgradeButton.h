#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class BuildingDTO;
class BuildingUpgradeConfig;
class QuickUpdateCanvas;

// One property of the quick-upgrade ring: its icon and what its next level brings, lit when it can be bought
// now. A tap buys the next level; an accepted one plays the upgrade over the ring and then closes it.
class QuickUpdateCanvasPropertyUpgradeButton : public eng::Component {
public:
    eng::Ref<eng::Image> propertyIcon;
    eng::Ref<eng::Text> propertyDescText;
    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::Image> maskImage;
    eng::Ref<eng::Image> canUpgradeArrowImage;

    template <class V>
    void Reflect(V& v) {
        v("propertyIcon", propertyIcon);
        v("propertyDescText", propertyDescText);
        v("upgradeButton", upgradeButton);
        v("maskImage", maskImage);
        v("canUpgradeArrowImage", canUpgradeArrowImage);
    }

    void Init(PropertyIdEnum propertyId, parkObjIdEnum buildingId, eng::Vector3 buildingPosition,
              QuickUpdateCanvas* ring);
    void OnUpgradeButton();
    parkObjIdEnum GetBuildingId() const { return _buildingIdEnum; }
    PropertyIdEnum GetPropertyId() const { return _propertyId; }
    bool IsLit() const;

private:
    void ShowInitEffect();
    void UpdateData();
    static void OnStarsShown(eng::Ref<QuickUpdateCanvas> ring);

    PropertyIdEnum _propertyId = PropertyIdEnum::None;
    parkObjIdEnum _buildingIdEnum = parkObjIdEnum::None;
    std::shared_ptr<BuildingDTO> _buildingDto;
    const BuildingUpgradeConfig* _buildingUpgradeConfig = nullptr;
    bool _isMaxLevel = false;
    eng::Vector3 _buildingPosition;
    eng::Ref<QuickUpdateCanvas> _quickUpdateCanvas;
};

}  // namespace game
