/*
 * Fills one value row from a description record: the icon is picked by the record's id, the first
 * text goes through localisation and the second is shown as given.
 */
#include "game/ui/upgrade/DeviceDetailWindowItem.h"

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"

namespace game {

// 1 gives green and 0 a greyish beige; other numbers, negative ones included, fall through to red.
eng::Color DeviceDetailWindowItem::ColorOf(int textColor) {
    if (textColor == 1) return {0.4784314f, 0.7215686f, 0.1333333f, 1};
    if (textColor == 0) return {0.7764706f, 0.7568628f, 0.7019608f, 1};
    return {1, 0, 0, 1};
}

void DeviceDetailWindowItem::Init(const UpdateDeviceDesc& desc, eng::Color color) {
    _updateDeviceDesc = desc;
    CommonClassExtension::SetPropertySpriteAsync(itemImage.Get(), static_cast<int>(desc.id));
    if (eng::Text* t = itemDescText.Get()) {
        t->SetText(LocalizationMgr::GetText(desc.desc));
        t->color = color;
    }
    if (eng::Text* t = itemValueText.Get()) {
        t->SetText(desc.valueDesc);
        t->color = color;
    }
}

}  // namespace game
