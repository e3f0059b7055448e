/*
 * Sets up the ropes and seats of the cable car and passes later changes on to them. Init stores
 * the rope positions and the speed, then starts the seats, which point to those lists and read the
 * speed back through GetMoveSpeed. Changes to the seat count or speed arrive through
 * OnPropertyChange, and a new look through the image hook. Count and speed are read from the
 * house, while level and images come from the car's own device data.
 */
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"

#include "engine/core/Transform.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/zones/skihigh/SkiHighCableCarSeat.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {
namespace {

constexpr parkObjIdEnum kHouse = parkObjIdEnum::BuildingSkiHigh;

// Keeps the order of the scene points, which is the order of travel. An empty entry is left out,
// so the rope runs straight between its neighbours.
std::vector<eng::Vector3> Positions(const std::vector<eng::Ref<eng::GameObject>>& points) {
    std::vector<eng::Vector3> out;
    for (const auto& p : points)
        if (p.Get()) out.push_back(p->transform().position());
    return out;
}

float ReadSpeed() { return GamePropertyMgr::Instance().TryGetPropertyValue(kHouse, PropertyIdEnum::CableCarSpeed, 1.0f); }

}  // namespace

void SkiHighZoneCableCar::Init() {
    risePathPointPos = Positions(risePathPoint);
    fallPathPointPos = Positions(fallPathPoint);
    cableCarMoveSpeed = ReadSpeed();
    // Points and speed must be ready by now, because a seat starts moving inside its Init. The
    // seats receive the addresses of the member lists, not copies.
    for (const auto& seat : seatList)
        if (auto* s = seat.Get()) s->Init(this, &risePathPointPos, &fallPathPointPos);
    InitCableCarUnlock();
    SetSeatSprite(false);
    changeDeviceImgAction = [this] { SetSeatSprite(true); };
}

int SkiHighZoneCableCar::GetLevel() {
    // The row kept from the last look stands while the save still has the car at its level and lock state.
    auto& devices = DeviceDataHandler::Instance();
    if (_deviceDto && _deviceDto->level == devices.GetDeviceLevel(deviceId()) &&
        _deviceDto->isUnlock == devices.IsDeviceUnlock(deviceId()))
        return _deviceDto->level;
    auto dto = GetDTO();
    // Without device data the car counts as level 1, the same level a seat assumes when it has no
    // car.
    return dto ? dto->level : 1;
}

void SkiHighZoneCableCar::InitCableCarUnlock() {
    const int open = BuildingDataHandler::Instance().IsBuildingUnlock(kHouse)
                         ? GamePropertyMgr::Instance().TryGetPropertyValue(kHouse, PropertyIdEnum::CableNum, 0)
                         : 0;
    // With 3 open, seats 0, 1 and 2 open and the rest close; a count above the list size opens
    // them all. An empty entry still uses up its index.
    for (size_t i = 0; i < seatList.size(); ++i)
        if (auto* s = seatList[i].Get()) s->InitUnlock(static_cast<int>(i) < open);
}

void SkiHighZoneCableCar::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    if (parkObjId != kHouse) return;
    if (propertyId == PropertyIdEnum::CableNum) {
        InitCableCarUnlock();
        // Seats that were closed during an upgrade kept their old image, so they get the current
        // one here, without the effect.
        SetSeatSprite(false);
    } else if (propertyId == PropertyIdEnum::CableCarSpeed) {
        // The new speed has to be stored before the seats restart, since each one asks for it in
        // StartMove. They keep their place on the rope.
        cableCarMoveSpeed = ReadSpeed();
        for (const auto& seat : seatList)
            if (auto* s = seat.Get()) s->ResetSpeed();
    }
}

void SkiHighZoneCableCar::OnUpgrade() {
    GetDTO();
    DeviceBase::OnUpgrade();
}

void SkiHighZoneCableCar::SetSeatSprite(bool withEffect) {
    auto dto = GetDTO();
    if (!dto || !dto->deviceConfig) return;
    const std::vector<std::string> names = dto->deviceConfig->GetImgNameInScene(true);
    if (names.empty()) return;
    // The load callback gets its own copy of the references and does not need this object; each
    // seat is checked again when the sprite arrives.
    std::vector<eng::Ref<SkiHighCableCarSeat>> seats = seatList;
    PhaseSprite::Load(names[0], [seats, withEffect](PhaseSprite::SpritePtr sprite) {
        for (const auto& seat : seats) {
            SkiHighCableCarSeat* s = seat.Get();
            auto* renderer = s ? s->gameObject().GetComponent<eng::SpriteRenderer>() : nullptr;
            if (!renderer) continue;
            // An upgrade swaps the open seats through the effect; closed ones keep theirs until the next update.
            if (withEffect && !s->IsUnlocked()) continue;
            PhaseSprite::Show(renderer, sprite, withEffect);
        }
    });
}

}  // namespace game
