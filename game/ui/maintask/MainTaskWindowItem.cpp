/*
 * Fills one reward cell: the picture is requested by name and set asynchronously, while the amount
 * is written at once in BigNumber's display form.
 */
#include "game/ui/maintask/MainTaskWindowItem.h"

#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"

namespace game {

void MainTaskWindowItem::Init(const std::string& itemImageName, const BigNumber& value) {
    LogUtil::Log("img=" + itemImageName);
    CommonClassExtension::SetItemSpriteAsync(itemImage.Get(), itemImageName);
    if (auto* text = itemValueText.Get()) text->SetText(value.GetShowString());
}

}  // namespace game
