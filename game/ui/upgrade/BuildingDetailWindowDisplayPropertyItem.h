#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/PropertyIdEnum.h"

namespace game {

class BuildingConfig;
class BuildingUpgradeDescConfig;

// A read-only row of the building window: the property's icon and its value in the property's sentence.
class BuildingDetailWindowDisplayPropertyItem : public eng::Component {
public:
    eng::Ref<eng::Image> displayPropertyIconImage;
    eng::Ref<eng::Text> displayPropertyText;

    template <class V>
    void Reflect(V& v) {
        v("displayPropertyIconImage", displayPropertyIconImage);
        v("displayPropertyText", displayPropertyText);
    }

    void Init(PropertyIdEnum propertyId, const BuildingConfig& buildingConfig);
    // The sentence with "+" removed and "{0}" the value (general format, up to 7 significant digits).
    static std::string FormatValue(const std::string& valueDesc, float value);

private:
    PropertyIdEnum _displayProperty = PropertyIdEnum::None;
    const BuildingConfig* _buildingConfig = nullptr;
    BigNumber _propertyValue;
    const BuildingUpgradeDescConfig* _buildingUpgradeDescConfig = nullptr;
};

}  // namespace game
