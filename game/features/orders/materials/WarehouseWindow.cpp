/*
 * Turns owned amounts into stacks of limited size, cuts the stack list into rows and instantiates
 * one row object per slice. Init adds the close listener and appends rows without clearing earlier
 * ones, so it expects a freshly opened window.
 */
#include "game/features/orders/materials/WarehouseWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/config/ItemConfigMgr.h"

namespace game {

std::vector<WarehouseData> WarehouseWindow::ToStacks(const std::vector<BigNumItemData>& data) {
    std::vector<WarehouseData> stacks;
    for (const auto& entry : data) {
        const ItemConfig* item = ItemConfigMgr::Instance().GetItemConfigById(entry.itemId);
        std::string img = item ? item->img : "";
        int v = entry.num.GetIntValue();
        // An amount of 25000 gives two stacks of 9999 and then one of 5002. An exact multiple such
        // as 19998 leaves a rest of 0 and adds no empty stack.
        for (int full = v / kStackSize; full > 0; --full) stacks.push_back({img, kStackSize});
        if (int rest = v - (v / kStackSize) * kStackSize; rest != 0) stacks.push_back({img, rest});
    }
    return stacks;
}

void WarehouseWindow::Init(const std::vector<BigNumItemData>& data) {
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &WarehouseWindow::OnClose));
    if (data.empty()) {
        if (notMaterialObj) notMaterialObj->SetActive(true);
        return;
    }
    std::vector<WarehouseData> stacks = ToStacks(data);
    for (size_t first = 0; first < stacks.size(); first += kStacksPerRow) {
        // Ten stacks give the slices 0 to 4, 4 to 8 and 8 to 10, end exclusive. Only the last
        // slice can be short, and a short row loses its separator line.
        size_t last = std::min(first + kStacksPerRow, stacks.size());
        bool partial = last - first < kStacksPerRow;
        CreateRow({stacks.begin() + static_cast<long>(first), stacks.begin() + static_cast<long>(last)}, partial);
    }
}

void WarehouseWindow::CreateRow(const std::vector<WarehouseData>& stacks, bool partial) {
    if (!materialParentItem || !container) return;
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(materialParentItem->gameObject(), container.Get());
    auto* row = copy ? copy->GetComponent<WarehouseParentItem>() : nullptr;
    if (!row) return;
    row->Init(stacks);
    if (partial) row->SetViewLine(false);
}

}  // namespace game
