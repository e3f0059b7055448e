#pragma once
#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Vector.h"
#include "game/core/events/EventTypes.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/park/framework/IGetInteractCompleteEvent.h"
#include "game/state/records/DeviceDTO.h"

namespace eng {
class Transform;
}

namespace game {

class Guest;

// Base of the device components: the row of the device's level, the settlement that pays for a guest's use, and
// the upgrade presentation (camera to the device, screen locked, new look, burst, camera back).
class DeviceBase : public eng::Component, public IGetInteractCompleteEvent {
public:
    std::shared_ptr<DeviceDTO> _deviceDto;
    PlainEvent interactCompleteEvent;
    std::function<void()> changeDeviceImgAction;
    std::function<void(eng::GameObject*)> changeDeviceImgAction_Obj;

    static constexpr float kLockSeconds = 5;

    PlainEvent& GetInteractCompleteEvent() override { return interactCompleteEvent; }
    virtual parkObjIdEnum deviceId() const { return parkObjIdEnum::None; }
    void Awake() override;
    void Start() override;
    void OnDestroy() override;
    virtual void Init() {}
    virtual void PostInit() {}
    virtual eng::Vector3 GetPlayCoinEffectPos(Guest* guest);
    virtual void OnUpgrade();
    virtual void OnPropertyChange(parkObjIdEnum, PropertyIdEnum) {}

    std::shared_ptr<DeviceDTO> GetDTO();
    // The property of the cached row; fetched first when there is none yet, the default (with an error line)
    // when the device has no row at its level.
    float TryGetPropertyValue(PropertyIdEnum propertyId, float defaultValue);
    BigNumber TryGetPropertyValue(PropertyIdEnum propertyId, BigNumber defaultValue);
    int TryGetPropertyValue(PropertyIdEnum propertyId, int defaultValue);
    // Settles a guest's finished use: pays (or stores), then coin text unless stored, coin particles, the event.
    void InteractAndSettleComplete(Guest* guest, eng::Transform* posTran);
    void ShowDeviceUpgradeEffect();
    void ShowDeviceUpgradeEffect(eng::Vector3 location, eng::GameObject* obj);

private:
    const DeviceDTO* Row();
    void HandleDeviceUpgrade(parkObjIdEnum id);
    void ChangeImages(eng::GameObject* obj);
};

}  // namespace game
