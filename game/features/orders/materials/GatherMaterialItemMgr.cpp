#include "game/features/orders/materials/GatherMaterialItemMgr.h"

#include "engine/core/GameObject.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/features/orders/materials/FixedViews.h"

namespace game {

void GatherMaterialItemMgr::InitMgr(MaterialZoneIdEnum type, GatherMaterialWindow* window) {
    gather = window;
    configs = MaterialConfigMgr::Instance().GetMaterialConfigsByZone(type);
    FixedViews::Fill(materials, configs, "materials", static_cast<int>(type),
                     [window](GatherMaterialItem& view, const MaterialAndItemConfig& row) { view.Init(row, window); });
    RefreshAllMaterials();
}

void GatherMaterialItemMgr::RefreshAllMaterials() {
    for (size_t i = 0; i < materials.size() && i < configs.size(); ++i)
        if (GatherMaterialItem* view = materials[i].Get()) view->SetIsNeedMaterial();
}

GatherMaterialItem* GatherMaterialItemMgr::GetFirstItem() const {
    return materials.empty() ? nullptr : materials.front().Get();
}

}  // namespace game
