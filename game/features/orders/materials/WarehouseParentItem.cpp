/*
 * Builds one warehouse row by copying a cell template under a parent for each stack, in the given
 * order, and then shows the row.
 */
#include "game/features/orders/materials/WarehouseParentItem.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"

namespace game {

void WarehouseParentItem::Init(const std::vector<WarehouseData>& data) {
    for (const auto& stack : data) CreateItems(stack.imgName, stack.materialNum);
    gameObject().SetActive(true);
}

void WarehouseParentItem::CreateItems(const std::string& imgName, int num) {
    // Without a template or a parent no cell is made, yet Init still activates the row.
    if (!materialItem || !parentObj) return;
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(materialItem->gameObject(), parentObj.Get());
    if (auto* item = copy ? copy->GetComponent<WarehouseItem>() : nullptr) item->Init(imgName, num);
}

void WarehouseParentItem::SetViewLine(bool isView) {
    if (line) line->SetActive(isView);
}

}  // namespace game
