#pragma once
#include "engine/core/Transform.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/playsnow/IEasyPlayZoneDevice.h"

namespace game {

// A kiddie-area device with one place that guests are never sent to and that earns nothing: the slide and the
// swing. It only follows its own upgrades.
template <parkObjIdEnum Id>
class OnePlaceEasyDevice : public DeviceBase, public IEasyPlayZoneDevice {
public:
    int _curGuestNum = 0;

    parkObjIdEnum deviceId() const override { return Id; }
    void Init() override { GetDTO(); }
    void InitAppearance() { GetDTO(); }
    void OnUpgrade() override {
        DeviceBase::OnUpgrade();
        GetDTO();
    }
    int GetMaxPeopleNum() const { return 1; }

    eng::Vector3 GetEasyPlayZoneDevicePoint() override { return transform().position(); }
    bool IsFull() override { return _curGuestNum > 0; }
    void EnterOnePeople() override { ++_curGuestNum; }
    void ReleaseOnePeople() override { --_curGuestNum; }
    parkObjIdEnum GetEasyPlayZoneDeviceEnum() override { return Id; }
    bool IsUnlocked() override {
        GetDTO();
        return _deviceDto && _deviceDto->isUnlock;
    }
    void CheckOut(IEasyPlayGuest*) override {}

    template <class V>
    void Reflect(V&) {}
};

using SlideDevice = OnePlaceEasyDevice<parkObjIdEnum::Slide>;
using SwingDevice = OnePlaceEasyDevice<parkObjIdEnum::Swing>;

}  // namespace game
