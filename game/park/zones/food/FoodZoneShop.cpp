/*
 * Runs one food shop: its purchases, its waiter and its two sprites. InitShop reads the unlock
 * state and the values, sets the look and installs ChangeImg as the image-change action.
 * TryHandleBuying hands out a timed result whose completion settles the payment. SetAppearance
 * shows the current state directly, while ChangeImg plays the change after an unlock or upgrade.
 * shopDeviceId ties the shop to its device data, so it must be set before InitShop.
 */
#include "game/park/zones/food/FoodZoneShop.h"

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/state/handlers/DeviceDataHandler.h"

namespace game {

void FoodZoneShop::InitShop() {
    GetDTO();
    // Read before SetAppearance, which chooses the images and shows or hides the waiter by it.
    isUnlocked = DeviceDataHandler::Instance().IsDeviceUnlock(shopDeviceId);
    ReadValues();
    SetAppearance();
    if (auto* bubble = storeCoinHandler.Get()) bubble->Init(this, shopDeviceId);
    if (auto* waiter = footZoneWaiter.Get()) waiter->Init();
    changeDeviceImgAction = [this] { ChangeImg(); };
    _buyings.Warm(kKeptBuyings);
}

void FoodZoneShop::ReadValues() {
    price = TryGetPropertyValue(PropertyIdEnum::SellPrice, BigNumber(0));
    handleDuration = GameConfig::commonDeviceUseDuration;
}

std::shared_ptr<GuestHandleResult> FoodZoneShop::TryHandleBuying(Guest* guest) {
    // A locked shop gives null, so the caller has to check the result.
    if (!isUnlocked) return nullptr;
    std::shared_ptr<GuestHandleResult> buying = _buyings.Take();
    buying->duration = handleDuration;
    // The shop is looked up again when the purchase ends; if it has been destroyed, nothing is
    // settled.
    buying->complete = [self = eng::Ref<FoodZoneShop>(this), guest] {
        if (FoodZoneShop* shop = self.Get()) shop->InteractAndSettleComplete(guest, nullptr);
    };
    return buying;
}

void FoodZoneShop::InteractWithGuest() {
    if (auto* waiter = footZoneWaiter.Get()) waiter->PlayWelcome();
}

void FoodZoneShop::ShowWaiter(bool shown) {
    if (auto* waiter = footZoneWaiter.Get()) waiter->gameObject().SetActive(shown);
}

void FoodZoneShop::SetAppearance() {
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    const std::vector<std::string> names = dto->deviceConfig->GetImgNameInScene(isUnlocked);
    if (!names.empty()) PhaseSprite::LoadAndShow(spriteRendererOn.Get(), names[0], false);
    ShowWaiter(isUnlocked);
    // A locked shop shows only its first image; the bottom sprite and the waiter stay hidden.
    if (auto* bottom = spriteRendererBottom.Get()) bottom->gameObject().SetActive(isUnlocked);
    if (isUnlocked && names.size() > 1) PhaseSprite::LoadAndShow(spriteRendererBottom.Get(), names[1], false);
}

void FoodZoneShop::ChangeImg() {
    const auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    const std::vector<std::string> names = dto->deviceConfig->GetImgNameInScene(isUnlocked);
    // Level 1 counts as the unlock and gets the drop-in; a higher level swaps the sprite in place.
    const bool unlock = dto->level == 1;
    // The image arrives through a callback, so the shop is held by a reference that is checked
    // again before the waiter is shown.
    eng::Ref<FoodZoneShop> self(this);
    auto showWaiter = [self] {
        if (FoodZoneShop* shop = self.Get()) shop->ShowWaiter(true);
    };
    if (!names.empty()) {
        eng::Ref<eng::SpriteRenderer> on(spriteRendererOn.Get());
        PhaseSprite::Load(names[0], [on, unlock, showWaiter](PhaseSprite::SpritePtr sprite) {
            if (unlock) {
                // The waiter is handed to the drop-in as its callback; the in-place swap shows the
                // waiter itself, right after.
                DeviceSpriteSwap::DropIn(on.Get(), std::move(sprite), showWaiter);
                return;
            }
            DeviceSpriteSwap::SwapInPlace(on.Get(), std::move(sprite));
            showWaiter();
        });
    }
    if (names.size() > 1) {
        // SetAppearance left this object inactive if the shop was locked, so it is switched on
        // before its image changes.
        if (auto* bottom = spriteRendererBottom.Get()) bottom->gameObject().SetActive(true);
        DeviceSpriteSwap::LoadAndChange(spriteRendererBottom.Get(), names[1], unlock);
    }
}

void FoodZoneShop::OnUpgrade() {
    DeviceBase::OnUpgrade();
    const auto dto = GetDTO();
    isUnlocked = DeviceDataHandler::Instance().IsDeviceUnlock(shopDeviceId);
    // Only a shop that its config unlocks by default, at level 1, is given its look here directly.
    if (dto && dto->level == 1 && isUnlocked && dto->deviceConfig && dto->deviceConfig->IsDefaultUnlock())
        SetAppearance();
}

void FoodZoneShop::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum) {
    // Changes to other devices are ignored; for its own, the shop rereads both values whichever
    // property changed.
    if (parkObjId != shopDeviceId) return;
    GetDTO();
    ReadValues();
}

}  // namespace game
