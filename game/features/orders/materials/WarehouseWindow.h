#pragma once
#include <vector>

#include "engine/data/RefField.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/materials/WarehouseData.h"
#include "game/features/orders/materials/WarehouseParentItem.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// The read-only grid of the owned materials: each amount as stacks of at most 9999, four stacks to a row, or an
// empty-state picture when nothing is owned.
class WarehouseWindow : public WindowBase {
public:
    static constexpr int kStackSize = 9999;
    static constexpr size_t kStacksPerRow = 4;

    eng::Ref<eng::Transform> container;
    eng::Ref<WarehouseParentItem> materialParentItem;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::GameObject> notMaterialObj;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("container", container);
        v("materialParentItem", materialParentItem);
        v("closeBtn", closeBtn);
        v("notMaterialObj", notMaterialObj);
    }

    void Init(const std::vector<BigNumItemData>& data);
    void OnClose() { Close(); }

    // The stacks of the owned amounts, in order, full stacks first.
    static std::vector<WarehouseData> ToStacks(const std::vector<BigNumItemData>& data);

private:
    void CreateRow(const std::vector<WarehouseData>& stacks, bool isLast);
};

}  // namespace game
