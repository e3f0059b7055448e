/*
 * Shows the ski equipment racks that match the device's level and plays the upgrade of a single
 * rack. InitAppearance hides the racks and shows as many as the level allows. An upgrade first
 * plays the scene effect, whose callback finds the rack for the new level and passes its object to
 * the base class's upgrade effect. The new image is applied by ChangeImgAction, which InitSkiEq
 * installs as the base class's image hook.
 */
#include "game/park/zones/skieq/DeviceSkiEq.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/scene/SceneBuildEffectMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"

namespace game {

// Both level ranges map onto the same four racks: level 3 gives 3 - 1 = 2 and level 7 gives 7 - 5
// = 2.
int DeviceSkiEq::RackOfLevel(int level) {
    if (level >= 1 && level <= 4) return level - 1;
    if (level >= 5 && level <= 8) return level - 5;
    return -1;
}

void DeviceSkiEq::Start() {
    DeviceBase::Start();
    InitSkiEq();
}

void DeviceSkiEq::InitSkiEq() {
    InitAppearance();
    changeDeviceImgAction_Obj = [this](eng::GameObject* obj) { ChangeImgAction(obj); };
}

void DeviceSkiEq::InitAppearance() {
    // Hiding comes first, so racks above the level stay hidden and a device without data or config
    // shows none.
    for (const auto& rack : skiEqs)
        if (auto* r = rack.Get()) r->gameObject().SetActive(false);
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    // A locked device counts as level 0, which shows no rack.
    SetImg(dto->isUnlock ? dto->level : 0, dto->deviceConfig->imgInScene);
}

void DeviceSkiEq::SetImg(int level, const std::vector<std::string>& imgInScene) {
    // Level 2 shows racks 0 and 1; level 6 is clamped to 4 and shows them all.
    const size_t shown = static_cast<size_t>(std::clamp(level, 0, kRackNum));
    if (imgInScene.size() < shown || skiEqs.size() < shown)
        LogUtil::LogErr("DeviceSkiEq: level " + std::to_string(level) + " shows " + std::to_string(shown) +
                        " racks; images " + std::to_string(imgInScene.size()) + ", racks " +
                        std::to_string(skiEqs.size()));
    for (size_t i = 0; i < shown && i < imgInScene.size() && i < skiEqs.size(); ++i) {
        eng::SpriteRenderer* rack = skiEqs[i].Get();
        // An empty entry is skipped without shifting the others, so image i still belongs to rack
        // i.
        if (!rack) continue;
        PhaseSprite::LoadAndShow(rack, imgInScene[i], false);
        rack->gameObject().SetActive(true);
    }
}

void DeviceSkiEq::OnUpgrade() {
    // The callback holds a Ref and checks it, since the device may be gone when the effect calls
    // back.
    eng::Ref<DeviceSkiEq> self(this);
    SceneBuildEffectMgr::Instance().TryPlayDeviceEffect([self] {
        if (DeviceSkiEq* device = self.Get()) device->ShowsSkiEqsEffect();
    });
}

void DeviceSkiEq::ShowsSkiEqsEffect() {
    const int level = DeviceDataHandler::Instance().GetDeviceLevel(deviceId());
    const int rack = RackOfLevel(level);
    if (rack < 0) {
        LogUtil::LogErr(kLevelOutOfRangeLog);
        return;
    }
    eng::SpriteRenderer* renderer =
        static_cast<size_t>(rack) < skiEqs.size() ? skiEqs[static_cast<size_t>(rack)].Get() : nullptr;
    if (!renderer) {
        LogUtil::LogErr("DeviceSkiEq: no rack " + std::to_string(rack) + " in the scene");
        return;
    }
    ShowDeviceUpgradeEffect(renderer->transform().position(), &renderer->gameObject());
}

void DeviceSkiEq::ChangeImgAction(eng::GameObject* obj) {
    const auto dto = GetDTO();
    if (!obj || !dto || !dto->deviceConfig) return;
    const int rack = RackOfLevel(dto->level);
    const std::vector<std::string> names = dto->deviceConfig->GetImgNameInScene(dto->isUnlock);
    if (rack < 0 || static_cast<size_t>(rack) >= names.size()) {
        LogUtil::LogErr("DeviceSkiEq: no rack image at level " + std::to_string(dto->level));
        return;
    }
    // The flag is true up to level 4, where a rack is added, and false from level 5, where an
    // existing one changes its look.
    DeviceSpriteSwap::LoadAndChange(obj->GetComponent<eng::SpriteRenderer>(), names[static_cast<size_t>(rack)],
                                    dto->level < 5);
}

}  // namespace game
