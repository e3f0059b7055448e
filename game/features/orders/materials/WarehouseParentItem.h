#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/features/orders/materials/WarehouseData.h"
#include "game/features/orders/materials/WarehouseItem.h"

namespace game {

// One row of the warehouse: up to four stacks and the separator under them.
class WarehouseParentItem : public eng::Component {
public:
    eng::Ref<eng::Transform> parentObj;
    eng::Ref<WarehouseItem> materialItem;
    eng::Ref<eng::GameObject> line;

    template <class V>
    void Reflect(V& v) {
        v("parentObj", parentObj);
        v("materialItem", materialItem);
        v("line", line);
    }

    void Init(const std::vector<WarehouseData>& data);
    void SetViewLine(bool isView);

private:
    void CreateItems(const std::string& imgName, int num);
};

}  // namespace game
