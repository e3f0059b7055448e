/*
 * Declares a single-seat horse whose identity comes from scene data, so one class serves several
 * horses. A ride takes the place, plays the animation, pays through CheckOut and frees the place;
 * these are separate calls that the caller has to pair up.
 */
#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Ref.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/playsnow/IEasyPlayZoneDevice.h"

namespace game {

// A rocking horse of the kiddie area (34180-34183): one rider, paid when the ride ends.
class RockingHorseDevice : public DeviceBase, public IEasyPlayZoneDevice {
public:
    // Set per horse through Reflect; the default applies only where the scene gives no id.
    parkObjIdEnum rockingHorseDeviceId = parkObjIdEnum::RockingHorse1;
    eng::Ref<eng::SkeletonAnimation> skeletonBottom;
    eng::Ref<eng::SkeletonAnimation> skeletonTop;
    // Entering does not check for room, so callers ask IsFull first. Two entries and one release
    // would leave 1, and the horse would stay full.
    int _curGuestNum = 0;

    parkObjIdEnum deviceId() const override { return rockingHorseDeviceId; }
    void Init() override;
    void InitAppearance();
    void PlayHorseAni() { Loop("play"); }
    void StopHorseAni() { Loop("stop"); }
    void OnUpgrade() override;
    int GetMaxPeopleNum() const { return 1; }

    eng::Vector3 GetEasyPlayZoneDevicePoint() override;
    bool IsFull() override { return _curGuestNum > 0; }
    void EnterOnePeople() override { ++_curGuestNum; }
    void ReleaseOnePeople() override { --_curGuestNum; }
    parkObjIdEnum GetEasyPlayZoneDeviceEnum() override { return rockingHorseDeviceId; }
    bool IsUnlocked() override;
    void CheckOut(IEasyPlayGuest* guest) override;

    template <class V>
    void Reflect(V& v) {
        v("rockingHorseDeviceId", rockingHorseDeviceId);
        v("skeletonBottom", skeletonBottom);
        v("skeletonTop", skeletonTop);
    }

private:
    void Loop(const char* animation);
};

}  // namespace game
