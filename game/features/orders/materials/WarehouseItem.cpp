/*
 * Fills one warehouse cell with a sprite requested by name and a plain unit count, then activates
 * the cell's object.
 */
#include "game/features/orders/materials/WarehouseItem.h"

#include "engine/core/GameObject.h"
#include "game/core/util/CommonClassExtension.h"

namespace game {

void WarehouseItem::Init(const std::string& imgName, int num) {
    if (iconImg) CommonClassExtension::SetMaterialSpriteAsync(iconImg.Get(), imgName, {});
    if (itemNum) itemNum->SetText(std::to_string(num));
    gameObject().SetActive(true);
}

}  // namespace game
