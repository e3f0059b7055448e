/*
 * Turns a property's current value into a read-only icon and sentence. Init decides whose value to
 * read, asks GamePropertyMgr for it, and passes it with the localised pattern to FormatValue. A
 * missing description row is logged and leaves the text empty.
 */
#include "game/ui/upgrade/BuildingDetailWindowDisplayPropertyItem.h"

#include <algorithm>
#include <cstdio>

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

std::string BuildingDetailWindowDisplayPropertyItem::FormatValue(const std::string& valueDesc, float value) {
    std::string sentence = valueDesc;
    // Removed before the number goes in, so "+{0}%" with 12.5 becomes "12.5%", while the plus of
    // an exponent such as "1e+10" survives.
    sentence.erase(std::remove(sentence.begin(), sentence.end(), '+'), sentence.end());
    char number[32];
    // Seven digits hide the float's widening error: 0.1f prints as "0.1". The longest results,
    // such as "-1.234567e-10", fit well within 32 bytes.
    std::snprintf(number, sizeof number, "%.7g", static_cast<double>(value));
    return StrUtil::ReplacePlaceHolder(sentence, number);
}

void BuildingDetailWindowDisplayPropertyItem::Init(PropertyIdEnum propertyId, const BuildingConfig& buildingConfig) {
    _displayProperty = propertyId;
    _buildingConfig = &buildingConfig;
    // The read-only values are the park's public ones, held by no park object.
    const parkObjIdEnum holder = CommonClassExtension::IsPublicProperty(static_cast<int>(propertyId))
                                     ? parkObjIdEnum::None
                                     : buildingConfig.buildingId;
    const float value = GamePropertyMgr::Instance().TryGetPropertyValue(holder, propertyId, 0.0f);
    _propertyValue = BigNumber(static_cast<double>(value));
    LogUtil::Log("_propertyValue=" + _propertyValue.GetShowString());
    CommonClassExtension::SetPropertySpriteAsync(displayPropertyIconImage.Get(), static_cast<int>(propertyId));
    _buildingUpgradeDescConfig = BuildingConfigMgr::Instance().GetBuildingUpgradeDescConfig(propertyId);
    std::string text;
    if (_buildingUpgradeDescConfig)
        text = FormatValue(LocalizationMgr::GetText(_buildingUpgradeDescConfig->valueDesc), value);
    else
        LogUtil::LogErr("building window: no description row for property " +
                        std::to_string(static_cast<int>(propertyId)));
    // Set even when the description is missing, so the label's earlier text does not stay visible.
    if (eng::Text* t = displayPropertyText.Get()) t->SetText(text);
}

}  // namespace game
