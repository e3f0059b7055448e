#include "game/features/orders/materials/GatherMaterialItemMgr.h"

#include "engine/core/GameObject.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

void GatherMaterialItemMgr::InitMgr(MaterialZoneIdEnum type, GatherMaterialWindow* window) {
    gather = window;
    configs = MaterialConfigMgr::Instance().GetMaterialConfigsByZone(type);
    if (configs.size() > materials.size())
        LogUtil::LogErr("gathering window: zone " + std::to_string(static_cast<int>(type)) + " has " +
                        std::to_string(configs.size()) + " materials for " + std::to_string(materials.size()) +
                        " views; the first ones are shown");
    for (size_t i = 0; i < materials.size(); ++i) {
        GatherMaterialItem* view = materials[i].Get();
        if (!view) continue;
        view->gameObject().SetActive(i < configs.size());
        if (i < configs.size()) view->Init(configs[i], window);
    }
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
