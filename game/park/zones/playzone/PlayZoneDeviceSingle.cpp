/*
 * Feeds one machine place from its device row: unlock state, play time, price and image. Init and
 * OnUpgrade both push these values through InitMachine, so the unit never reads the row itself.
 * After an ordinary upgrade the numbers change at once, while the sprite waits for
 * ChangeImgAction.
 */
#include "game/park/zones/playzone/PlayZoneDeviceSingle.h"

#include "engine/core/Transform.h"
#include "game/park/framework/Guest.h"
#include "game/park/scene/SceneBuildEffectMgr.h"
#include "game/park/zones/playzone/PlayZoneMachineImage.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

namespace game {

void PlayZoneDeviceSingle::Init() {
    GetDTO();
    InitMachine(true);
    changeDeviceImgAction_Obj = [this](eng::GameObject* obj) { ChangeImgAction(obj); };
}

// The name list depends on the unlock state, so a locked machine can have its own image; no row or
// no names gives an empty string.
std::string PlayZoneDeviceSingle::FirstImage() {
    if (!_deviceDto || !_deviceDto->deviceConfig) return {};
    const auto names = _deviceDto->deviceConfig->GetImgNameInScene(_deviceDto->isUnlock);
    return names.empty() ? std::string() : names[0];
}

void PlayZoneDeviceSingle::InitMachine(bool isInit) {
    PlayZoneMachineUnit* unit = machine.Get();
    if (!unit) return;
    // A row without these properties gives a 10 second play and a price of 0.
    const int seconds = TryGetPropertyValue(PropertyIdEnum::CommonUseDuration, 10);
    const BigNumber price = TryGetPropertyValue(PropertyIdEnum::SellPrice, BigNumber(0));
    const bool unlocked = _deviceDto && _deviceDto->isUnlock;
    unit->UpdateData(unlocked, static_cast<float>(seconds), price, FirstImage(), isInit, this);
}

void PlayZoneDeviceSingle::OnUpgrade() {
    GetDTO();
    // A level 1 device that is unlocked by default counts as a first setup, so UpdateData also
    // loads its image right away.
    const bool isInit = _deviceDto && _deviceDto->level == 1 && _deviceDto->deviceConfig &&
                        _deviceDto->deviceConfig->IsDefaultUnlock();
    InitMachine(isInit);
    eng::Ref<PlayZoneDeviceSingle> self(this);
    SceneBuildEffectMgr::Instance().TryPlayDeviceEffect([self] {
        // Both device and unit are fetched again, as either may have gone before the effect runs.
        PlayZoneDeviceSingle* device = self.Get();
        PlayZoneMachineUnit* unit = device ? device->machine.Get() : nullptr;
        if (unit) device->ShowDeviceUpgradeEffect(unit->transform().position(), &unit->gameObject());
    });
}

void PlayZoneDeviceSingle::ChangeImgAction(eng::GameObject* obj) {
    GetDTO();
    PlayZoneMachineUnit* unit = machine.Get();
    ChangeMachineImage(obj, unit ? unit->spriteRenderer.Get() : nullptr, FirstImage(),
                       _deviceDto && _deviceDto->level == 1);
}

eng::Vector3 PlayZoneDeviceSingle::GetPlayCoinEffectPos(Guest* guest) {
    return guest ? guest->GetPosition() : transform().position();
}

}  // namespace game
