/*
 * Builds a table's chairs from its scene objects, seats guests on them and keeps the sprite,
 * shadow and chairs in step with lock state and level. InitTable comes first, since the chair
 * list, price and eating time are filled there. A caller picks a chair through one of the
 * free-chair lookups and passes it to TrySit, which returns a meal. Running that meal's complete
 * callback frees the chair and settles the payment. Upgrades and price changes then refresh the
 * stored values that later meals use.
 */
#include "game/park/zones/food/FoodZoneTable.h"

#include <string>

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/state/handlers/DeviceDataHandler.h"

namespace game {

void FoodZoneTable::InitTable() {
    GetDTO();
    // A repeated call replaces the chairs, so chair pointers handed out earlier end here unless a
    // meal has the chair locked.
    chairs.clear();
    if (chairPosPoints.size() < chairGameObj.size())
        LogUtil::LogErr("FoodZoneTable " + std::to_string(static_cast<int>(tableDeviceId)) +
                        ": fewer chair nodes than chairs");
    // A chair is added even when its object or path node is missing, so index i means the same
    // chair in all three lists.
    for (size_t i = 0; i < chairGameObj.size(); ++i) {
        auto chair = std::make_shared<FoodZoneChair>();
        if (eng::GameObject* go = chairGameObj[i].Get()) chair->sitPos = go->transform().position();
        if (i < chairPosPoints.size()) chair->chairPosPoint = chairPosPoints[i];
        chairs.push_back(std::move(chair));
    }
    // Sized at two meals per chair: 4 chairs ask for 8.
    _meals.Warm(2 * chairs.size());
    price = TryGetPropertyValue(PropertyIdEnum::SellPrice, BigNumber(0));
    ReadDuration();
    // The lock state has to be read before the next two calls, which choose the chairs' visibility
    // and the table image from it.
    isUnlocked = DeviceDataHandler::Instance().IsDeviceUnlock(tableDeviceId);
    ShowChairs(isUnlocked);
    SetAppearance();
    changeDeviceImgAction = [this] { ChangeImg(); };
}

void FoodZoneTable::ReadDuration() {
    // The default goes in as the int 10, and the result is widened to float seconds.
    duration = static_cast<float>(TryGetPropertyValue(PropertyIdEnum::CommonUseDuration,
                                                      static_cast<int>(kDefaultEatingSeconds)));
}

// Null means locked, while an empty list means unlocked with every chair taken. The pointers are
// borrowed from `chairs`.
std::unique_ptr<std::vector<FoodZoneChair*>> FoodZoneTable::GetFree() const {
    if (!isUnlocked) return nullptr;
    auto free = std::make_unique<std::vector<FoodZoneChair*>>();
    CollectFree(*free);
    return free;
}

bool FoodZoneTable::CollectFree(std::vector<FoodZoneChair*>& out) const {
    // Cleared before the lock test, so a locked table leaves no chairs from an earlier call in
    // `out`.
    out.clear();
    if (!isUnlocked) return false;
    for (const auto& chair : chairs)
        if (chair->IsFree()) out.push_back(chair.get());
    return true;
}

FoodZoneChair* FoodZoneTable::GetFreeChair() const {
    for (const auto& chair : chairs)
        if (chair->IsFree()) return chair.get();
    return nullptr;
}

std::shared_ptr<GuestHandleWithPosResult> FoodZoneTable::TrySit(Guest* guest, FoodZoneChair* chair) {
    // The chair's own TrySit claims the seat, so of two guests who picked the same free chair the
    // later one gets null here.
    if (!chair || !chair->TrySit(guest)) return nullptr;
    std::shared_ptr<FacilityUse> meal = _meals.Take();
    // Copied at sitting time: an upgrade during the meal changes `duration` for the next guest,
    // not for this one.
    meal->duration = duration;
    meal->sitPos = chair->sitPos;
    meal->guest = guest;
    // `place` is a weak link and needs the owning shared_ptr, so the raw pointer is looked up in
    // `chairs`. It is cleared first, so a chair of another table leaves it empty.
    meal->place.reset();
    for (const auto& owned : chairs)
        if (owned.get() == chair) meal->place = owned;
    // The callback is stored in the meal itself, so it holds the meal by raw pointer; a shared_ptr
    // would make the meal keep itself alive. The chair is freed before the payment, and is freed
    // even if the table is gone, in which case nothing is settled.
    meal->complete = [self = eng::Ref<FoodZoneTable>(this), at = meal.get()] {
        if (auto held = std::static_pointer_cast<FoodZoneChair>(at->place.lock())) held->OnGuestLeave();
        if (FoodZoneTable* table = self.Get()) table->InteractAndSettleComplete(at->guest, nullptr);
    };
    return meal;
}

void FoodZoneTable::ShowChairs(bool shown) {
    for (const auto& chair : chairGameObj)
        if (eng::GameObject* go = chair.Get()) go->SetActive(shown);
}

void FoodZoneTable::SetShadow(int level) {
    eng::Ref<eng::SpriteRenderer> shadow(tableShadowSpriteRenderer.Get());
    // Levels 1, 3 and 5 take the first shadow, levels 2 and 4 the second. The callback checks the
    // renderer again, and a failed load keeps the old shadow.
    PhaseSprite::Load(level % 2 == 1 ? "table_shadow" : "table_shadow2", [shadow](PhaseSprite::SpritePtr sprite) {
        if (auto* r = shadow.Get(); r && sprite) r->sprite = std::move(sprite);
    });
}

void FoodZoneTable::SetAppearance() {
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    // A locked table still gets an image, the one for its locked state, but its shadow stays
    // hidden.
    const auto names = dto->deviceConfig->GetImgNameInScene(isUnlocked);
    if (!names.empty()) PhaseSprite::LoadAndShow(tableSpriteRenderer.Get(), names[0], false);
    if (auto* shadow = tableShadowSpriteRenderer.Get()) shadow->gameObject().SetActive(dto->isUnlock);
    if (dto->isUnlock) SetShadow(dto->level);
}

void FoodZoneTable::ChangeImg() {
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    const auto names = dto->deviceConfig->GetImgNameInScene(true);
    SetShadow(dto->level);
    if (names.empty()) return;
    // Level 1 is the unlock itself and gets the drop effect below; any other level just swaps the
    // sprite in place.
    if (dto->level != 1) {
        DeviceSpriteSwap::LoadAndChange(tableSpriteRenderer.Get(), names[0], false);
        return;
    }
    eng::Ref<FoodZoneTable> self(this);
    PhaseSprite::Load(names[0], [self](PhaseSprite::SpritePtr sprite) {
        FoodZoneTable* table = self.Get();
        if (!table) return;
        // The table, its shadow and its chairs drop together. Empty references are left out, so
        // the list holds no null, and each part is switched off before the effect starts.
        std::vector<eng::GameObject*> dropped;
        if (auto* r = table->tableSpriteRenderer.Get()) {
            r->sprite = std::move(sprite);
            dropped.push_back(&r->gameObject());
        }
        if (auto* shadow = table->tableShadowSpriteRenderer.Get()) dropped.push_back(&shadow->gameObject());
        for (const auto& chair : table->chairGameObj)
            if (eng::GameObject* go = chair.Get()) dropped.push_back(go);
        for (eng::GameObject* go : dropped) go->SetActive(false);
        ParkEffects::Get().PlayUnlockDeviceDropEffect(dropped, table->transform().position(), nullptr, true, 0, 4000,
                                                      1);
    });
}

// A table unlocked with its zone shows its unlocked look and chairs at once, as the shops do; the eating time
// follows the new level.
void FoodZoneTable::OnUpgrade() {
    DeviceBase::OnUpgrade();
    const auto dto = GetDTO();
    isUnlocked = DeviceDataHandler::Instance().IsDeviceUnlock(tableDeviceId);
    ReadDuration();
    // Other upgrades leave the look alone here; ChangeImg holds the drop and the swap for them.
    if (dto && dto->level == 1 && isUnlocked && dto->deviceConfig && dto->deviceConfig->IsDefaultUnlock()) {
        ShowChairs(true);
        SetAppearance();
    }
}

void FoodZoneTable::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    // Only the price is followed here; the eating time is read again in OnUpgrade.
    if (parkObjId != tableDeviceId || propertyId != PropertyIdEnum::SellPrice) return;
    GetDTO();
    price = TryGetPropertyValue(PropertyIdEnum::SellPrice, BigNumber(0));
}

}  // namespace game
