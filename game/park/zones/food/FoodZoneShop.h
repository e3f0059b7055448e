#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/framework/KeptHandleResults.h"
#include "game/park/zones/food/FoodShopEnum.h"
#include "game/park/zones/food/FootZoneWaiter.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"
#include "game/state/records/GuestHandleResult.h"

namespace game {

// One food shop: a purchase takes a second and its money waits in the shop's store until the player taps it.
class FoodZoneShop : public DeviceBase {
public:
    eng::Ref<PathFindingNode> handlePosNode;
    FoodShopEnum foodType = FoodShopEnum::None;
    parkObjIdEnum shopDeviceId = parkObjIdEnum::None;
    eng::Ref<eng::SpriteRenderer> spriteRendererOn;
    eng::Ref<eng::SpriteRenderer> spriteRendererBottom;
    eng::Ref<DeviceStoreCoinPropertyHandler> storeCoinHandler;
    bool isUnlocked = false;
    BigNumber price;
    float handleDuration = 1;
    eng::Ref<FootZoneWaiter> footZoneWaiter;

    parkObjIdEnum deviceId() const override { return shopDeviceId; }
    void InitShop();
    // Null while the shop is locked.
    std::shared_ptr<GuestHandleResult> TryHandleBuying(Guest* guest);
    void InteractWithGuest();
    bool CanBuy() const { return isUnlocked; }
    void InitPrice(BigNumber value, bool) { price = value; }
    void InitGuestEatingDuration(float value, bool) { handleDuration = value; }
    void OnUpgrade() override;
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) override;

    template <class V>
    void Reflect(V& v) {
        v("handlePosNode", handlePosNode);
        v("foodType", foodType);
        v("shopDeviceId", shopDeviceId);
        v("spriteRendererOn", spriteRendererOn);
        v("spriteRendererBottom", spriteRendererBottom);
        v("storeCoinHandler", storeCoinHandler);
        v("footZoneWaiter", footZoneWaiter);
    }

private:
    static constexpr size_t kKeptBuyings = 6;  // guests buying at once at one shop, as a full court has them

    void ReadValues();
    void SetAppearance();
    void ChangeImg();
    void ShowWaiter(bool shown);

    KeptHandleResults<GuestHandleResult> _buyings;
};

}  // namespace game
