#pragma once
#include "engine/core/Ref.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

namespace game {


// One arcade machine device (34091-34094): its row gives its machine place the play time, price and image.
class PlayZoneDeviceSingle : public DeviceBase {
public:
    eng::Ref<PlayZoneMachineUnit> machine;
    parkObjIdEnum machineParkObjId = parkObjIdEnum::None;

    parkObjIdEnum deviceId() const override { return machineParkObjId; }
    // The arcade's devices stay out of the device registry.
    void Start() override {}
    void Init() override;
    void InitMachine(bool isInit);
    void OnUpgrade() override;
    void ChangeImgAction(eng::GameObject* obj);
    eng::Vector3 GetPlayCoinEffectPos(Guest* guest) override;

    template <class V>
    void Reflect(V& v) {
        v("machine", machine);
        v("machineParkObjId", machineParkObjId);
    }

private:
    std::string FirstImage();
};

}  // namespace game
