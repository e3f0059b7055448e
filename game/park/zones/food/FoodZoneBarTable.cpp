/*
 * Runs the bar table: which places are open, the drink a guest takes there and the look of the
 * bar. InitBarTable reads the price and the unlock state and derives the open places from them and
 * the level. A guest gets a node from GetInteractPoint and a timed result from TrySit, whose
 * completion settles the payment. OnUpgrade recomputes the places, since both the unlock state and
 * the level decide them.
 */
#include "game/park/zones/food/FoodZoneBarTable.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/state/handlers/DeviceDataHandler.h"

namespace game {

void FoodZoneBarTable::InitBarTable() {
    GetDTO();
    duration = kDrinkSeconds;
    if (!barTableSpriteRenderer) barTableSpriteRenderer = GetComponent<eng::SpriteRenderer>();
    price = TryGetPropertyValue(PropertyIdEnum::SellPrice, BigNumber(0));
    isUnlocked = DeviceDataHandler::Instance().IsDeviceUnlock(deviceId());
    // Has to follow the line that sets isUnlocked, because a locked bar gets no places.
    ComputePoints();
    _drinks.Warm(2 * handlePosPoint.size());
    SetAppearance();
    changeDeviceImgAction = [this] { ChangeImg(); };
}

// Levels 1 and 2 open two places, 3 and 4 four, and so on; a scene with fewer nodes opens what it has.
void FoodZoneBarTable::ComputePoints() {
    point.clear();
    if (!isUnlocked) return;
    const int level = DeviceDataHandler::Instance().GetDeviceLevel(deviceId());
    // Integer division rounds the level up to pairs: level 2 gives 3 / 2 = 1 and so 2 places,
    // level 3 gives 4 / 2 = 2 and so 4.
    const size_t wanted = static_cast<size_t>(2 * ((level + 1) / 2));
    if (wanted > handlePosPoint.size())
        LogUtil::LogErr("FoodZoneBarTable: level " + std::to_string(level) + " opens " + std::to_string(wanted) +
                        " places but the scene has " + std::to_string(handlePosPoint.size()));
    // An empty node reference within the range is skipped, so fewer places than wanted can open.
    for (size_t i = 0; i < wanted && i < handlePosPoint.size(); ++i)
        if (PathFindingNode* node = handlePosPoint[i].Get()) point.push_back(node);
}

PathFindingNode* FoodZoneBarTable::GetInteractPoint() const {
    if (!isUnlocked || point.empty()) return nullptr;
    // Drawn anew on each call and not reserved, so two guests can be given the same place.
    return point[static_cast<size_t>(RandomUtil::GetRandomIndexInList(point))];
}

std::shared_ptr<GuestHandleWithPosResult> FoodZoneBarTable::TrySit(Guest* guest, const PathFindingNode& node) {
    std::shared_ptr<GuestHandleWithPosResult> drink = _drinks.Take();
    drink->duration = duration;
    drink->sitPos = node.transform().position();
    // The reference is checked when the drink ends, so nothing is settled if the bar is gone by
    // then.
    drink->complete = [self = eng::Ref<FoodZoneBarTable>(this), guest] {
        if (FoodZoneBarTable* bar = self.Get()) bar->InteractAndSettleComplete(guest, nullptr);
    };
    return drink;
}

void FoodZoneBarTable::SetUnLock(bool isUnLocked) {
    isUnlocked = isUnLocked;
    ComputePoints();
}

void FoodZoneBarTable::SetAppearance() {
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    const auto names = dto->deviceConfig->GetImgNameInScene(isUnlocked);
    if (!names.empty()) PhaseSprite::LoadAndShow(barTableSpriteRenderer.Get(), names[0], false);
}

void FoodZoneBarTable::ChangeImg() {
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    // Asks for the unlocked images whatever isUnlocked says, unlike SetAppearance.
    const auto names = dto->deviceConfig->GetImgNameInScene(true);
    if (!names.empty()) DeviceSpriteSwap::LoadAndChange(barTableSpriteRenderer.Get(), names[0], dto->level == 1);
}

// Unlocked with its zone, the bar shows its unlocked look at once, as the shops do.
void FoodZoneBarTable::OnUpgrade() {
    DeviceBase::OnUpgrade();
    const auto dto = GetDTO();
    // Needed even when the bar was already unlocked: SetUnLock also recomputes the places, and
    // going from level 2 to 3 raises them from two to four.
    SetUnLock(DeviceDataHandler::Instance().IsDeviceUnlock(deviceId()));
    if (dto && dto->level == 1 && isUnlocked && dto->deviceConfig && dto->deviceConfig->IsDefaultUnlock())
        SetAppearance();
}

}  // namespace game
