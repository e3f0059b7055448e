#pragma once
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"

namespace game {

// One vending machine: a guest buys for a second at its interact point; the money waits in the machine's store.
class VendingMachine : public DeviceBase {
public:
    static constexpr const char* kLockedImg = "vending_machine0";

    parkObjIdEnum machineDeviceId = parkObjIdEnum::None;
    eng::Ref<PathFindingNode> interactPoint;
    eng::Ref<DeviceStoreCoinPropertyHandler> deviceStoreCoinPropertyHandler;
    eng::Ref<eng::SpriteRenderer> machineSprite;
    bool isUnlocked = false;

    parkObjIdEnum deviceId() const override { return machineDeviceId; }
    void Init() override;
    void InitUnlock(bool isInit);
    void UpdateDisplay();
    void OnUpgrade() override;
    void InteractByGuest(Guest* guest) { InteractAndSettleComplete(guest, nullptr); }
    bool IsUnlocked() const { return isUnlocked; }
    bool IsFullMoney() const;
    PathFindingNode* GetInteractPoint() const { return interactPoint.Get(); }

    template <class V>
    void Reflect(V& v) {
        v("machineDeviceId", machineDeviceId);
        v("interactPoint", interactPoint);
        v("deviceStoreCoinPropertyHandler", deviceStoreCoinPropertyHandler);
        v("machineSprite", machineSprite);
    }

private:
    // The configured look when unlocked, else the locked machine; empty without a record.
    std::string CurrentImg();
    void ChangeImgAction();
};

}  // namespace game
