#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

namespace game {


// The device that groups the arcade machines (34090): levels 1-4 bring machine L-1 in, 5-8 restyle machine
// L-5; its chair stands once it is unlocked.
class PlayZoneDevice : public DeviceBase {
public:
    static constexpr const char* kWrongLevelLog = "等级不对";

    std::vector<eng::Ref<PlayZoneMachineUnit>> playZoneMachines;
    eng::Ref<eng::GameObject> chair;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::PlayZoneGameMachine; }
    void Start() override {}
    void Init() override;
    void InitMachine(bool isInit);
    void OnUpgrade() override;
    void ChangeImgAction(eng::GameObject* obj);
    void ShowPlayMachinesUpgradeEffect();
    eng::Vector3 GetPlayCoinEffectPos(Guest* guest) override;
    // The machine place a level selects; -1 above level 8.
    static int MachineIndexForLevel(int level);

    template <class V>
    void Reflect(V& v) {
        v("playZoneMachines", playZoneMachines);
        v("chair", chair);
    }
};

}  // namespace game
