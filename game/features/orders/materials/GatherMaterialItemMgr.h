#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/features/orders/materials/GatherMaterialItem.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

// The materials list of the gathering window: one fixed view per material of the zone.
class GatherMaterialItemMgr : public eng::Component {
public:
    std::vector<eng::Ref<GatherMaterialItem>> materials;
    GatherMaterialWindow* gather = nullptr;
    std::vector<MaterialAndItemConfig> configs;

    template <class V>
    void Reflect(V& v) {
        v("materials", materials);
    }

    void InitMgr(MaterialZoneIdEnum type, GatherMaterialWindow* window);
    void RefreshAllMaterials();
    GatherMaterialItem* GetFirstItem() const;
};

}  // namespace game
