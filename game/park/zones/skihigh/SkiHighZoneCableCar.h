#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/park/framework/DeviceBase.h"
#include "game/park/zones/skihigh/SkiHighCableCarSeat.h"

namespace game {


// The cable car (34130): the two ropes' points and the seats running along them; the open seats and the speed
// are properties of the cable-car house (20040).
class SkiHighZoneCableCar : public DeviceBase {
public:
    std::vector<eng::Ref<eng::GameObject>> risePathPoint;
    std::vector<eng::Ref<eng::GameObject>> fallPathPoint;
    std::vector<eng::Ref<SkiHighCableCarSeat>> seatList;
    std::vector<eng::Vector3> risePathPointPos;
    std::vector<eng::Vector3> fallPathPointPos;
    float cableCarMoveSpeed = 1;

    parkObjIdEnum deviceId() const override { return parkObjIdEnum::DeviceCableCar; }
    void Init() override;
    void OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) override;
    void OnUpgrade() override;
    float GetMoveSpeed() const { return cableCarMoveSpeed; }
    int GetLevel();
    // Seat i is open when i is below the open-seat count (none while 20040 is locked).
    void InitCableCarUnlock();

    template <class V>
    void Reflect(V& v) {
        v("risePathPoint", risePathPoint);
        v("fallPathPoint", fallPathPoint);
        v("seatList", seatList);
    }

private:
    void SetSeatSprite(bool withEffect);
};

}  // namespace game
