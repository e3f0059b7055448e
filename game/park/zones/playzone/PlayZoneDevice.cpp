/*
 * Turns the level of the grouped arcade device into one machine to present and one image to give
 * it. Both the upgrade effect and the image change go through MachineIndexForLevel, so they agree
 * on the machine. The machines' play time and price are not set here; this class handles only the
 * chair and the presentation.
 */
#include "game/park/zones/playzone/PlayZoneDevice.h"

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/playzone/PlayZoneMachineImage.h"
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

namespace game {

// Level 6 gives 6 - 5 = 1, the same machine as level 2; levels 0 and 9 give -1, which callers must
// reject before indexing.
int PlayZoneDevice::MachineIndexForLevel(int level) {
    if (level >= 1 && level <= 4) return level - 1;
    if (level >= 5 && level <= 8) return level - 5;
    return -1;
}

void PlayZoneDevice::Init() {
    GetDTO();
    InitMachine(true);
    changeDeviceImgAction_Obj = [this](eng::GameObject* obj) { ChangeImgAction(obj); };
}

void PlayZoneDevice::InitMachine(bool) {
    if (auto* c = chair.Get()) c->SetActive(_deviceDto && _deviceDto->isUnlock);
}

void PlayZoneDevice::OnUpgrade() {
    GetDTO();
    InitMachine(false);
    ShowPlayMachinesUpgradeEffect();
}

void PlayZoneDevice::ShowPlayMachinesUpgradeEffect() {
    const int index = MachineIndexForLevel(_deviceDto ? _deviceDto->level : 0);
    if (index < 0) {
        LogUtil::LogErr(kWrongLevelLog);
        return;
    }
    PlayZoneMachineUnit* unit =
        static_cast<size_t>(index) < playZoneMachines.size() ? playZoneMachines[static_cast<size_t>(index)].Get() : nullptr;
    if (unit) ShowDeviceUpgradeEffect(unit->transform().position(), &unit->gameObject());
}

void PlayZoneDevice::ChangeImgAction(eng::GameObject* obj) {
    GetDTO();
    const int level = _deviceDto ? _deviceDto->level : 0;
    const int index = MachineIndexForLevel(level);
    // A missing row reads as level 0 and so index -1, which is why _deviceDto can be used
    // unchecked after the first test.
    if (index < 0 || !_deviceDto->deviceConfig) return;
    const auto names = _deviceDto->deviceConfig->GetImgNameInScene(true);
    if (static_cast<size_t>(index) >= names.size()) return;
    PlayZoneMachineUnit* unit =
        static_cast<size_t>(index) < playZoneMachines.size() ? playZoneMachines[static_cast<size_t>(index)].Get() : nullptr;
    // Levels 1 to 4 drop a new machine in; 5 to 8 restyle one already standing.
    ChangeMachineImage(obj, unit ? unit->spriteRenderer.Get() : nullptr, names[static_cast<size_t>(index)], level < 5);
}

eng::Vector3 PlayZoneDevice::GetPlayCoinEffectPos(Guest* guest) {
    return guest ? guest->GetPosition() : transform().position();
}

}  // namespace game
