#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/windows/WindowBase.h"
#include "game/ui/upgrade/BuildingDetailWindowCanUpgradePropertyItem.h"
#include "game/ui/upgrade/BuildingDetailWindowDisplayPropertyItem.h"
#include "game/ui/upgrade/WindowBottom.h"

namespace game {

class BuildingConfig;
class BuildingDTO;

// One building: name, picture, phase and its stars, read-only values and a row per upgradable property. It
// opens and closes without animation and closes whenever an upgrade presentation starts.
class BuildingDetailWindow : public WindowBase {
public:
    static constexpr int MAX_STAR_NUM = 5;
    static constexpr int CAN_UPGRADE_PROPERTY_ITEM_HEIGHT = 160;

    struct LevelAndStar {
        int level = 0;
        int star = 0;
    };

    eng::Ref<eng::Text> buildingNameText;
    eng::Ref<eng::Text> levelText;
    eng::Ref<eng::Text> DescText;
    eng::Ref<eng::Image> buildingImage;
    std::vector<eng::Ref<eng::Image>> StarImage;
    eng::Ref<eng::Button> CloseButton;
    eng::Ref<BuildingDetailWindowDisplayPropertyItem> displayProperty;
    eng::Ref<eng::Transform> displayPropertyFather;
    eng::Ref<BuildingDetailWindowCanUpgradePropertyItem> canUpgradeProperty;
    eng::Ref<eng::Transform> canUpgradePropertyFather;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("buildingNameText", buildingNameText);
        v("levelText", levelText);
        v("DescText", DescText);
        v("buildingImage", buildingImage);
        v("StarImage", StarImage);
        v("CloseButton", CloseButton);
        v("displayProperty", displayProperty);
        v("displayPropertyFather", displayPropertyFather);
        v("canUpgradeProperty", canUpgradeProperty);
        v("canUpgradePropertyFather", canUpgradePropertyFather);
    }

    void AddEvent() override;
    void RemoveEvent() override;
    void TransIn() override;
    void TransOut(Action complete) override;

    void Init(const BuildingConfig& buildingConfig, WindowBottom windowBottom);
    BuildingDetailWindowCanUpgradePropertyItem* GetTargetCanUpgradePropertyItemByPropertyId(PropertyIdEnum propertyId);
    void ScrollToCanUpgradeItemByPropertyId(PropertyIdEnum propertyId);
    // The scroll of the property rows for `count` properties with the target at `position`.
    static int ScrollRowsFor(int count, int position);
    const LevelAndStar& GetLevelAndStar() const { return _levelAndStar; }

private:
    void CreateRows();
    // Hides the row's separator only for the last of three or more properties.
    static bool ShowsLine(size_t position, size_t count);

    const BuildingConfig* _buildingConfig = nullptr;
    std::shared_ptr<BuildingDTO> _buildingDTO;
    LevelAndStar _levelAndStar;
};

}  // namespace game
