/*
 * Shows a rocking horse according to its unlock state and level, and settles the guest's ride.
 * Both skeletons get the same visibility, skin and animation, so the two halves stay matched.
 */
#include "game/park/zones/playsnow/RockingHorseDevice.h"

#include "engine/core/Transform.h"
#include "game/park/zones/playsnow/IEasyPlayGuest.h"

namespace game {

void RockingHorseDevice::Init() {
    InitAppearance();
    StopHorseAni();
}

// Fetches the data only when there is none yet; a refresh after a change comes from
// InitAppearance.
bool RockingHorseDevice::IsUnlocked() {
    if (!_deviceDto) GetDTO();
    return _deviceDto && _deviceDto->isUnlock;
}

void RockingHorseDevice::InitAppearance() {
    GetDTO();
    const bool unlocked = IsUnlocked();
    for (const auto& ske : {skeletonBottom, skeletonTop})
        if (auto* s = ske.Get()) s->gameObject().SetActive(unlocked);
    // Being unlocked implies that _deviceDto is set, so it can be used from here on. Without a
    // skin the horse keeps the one it has.
    if (!unlocked || !_deviceDto->deviceConfig || _deviceDto->deviceConfig->imgInScene.empty()) return;
    const std::string& skin = _deviceDto->deviceConfig->imgInScene[0];
    for (const auto& ske : {skeletonBottom, skeletonTop})
        if (auto* s = ske.Get()) {
            s->initialSkinName = skin;
            s->Initialize(true);
        }
}

void RockingHorseDevice::OnUpgrade() {
    InitAppearance();
    DeviceBase::OnUpgrade();
}

void RockingHorseDevice::Loop(const char* animation) {
    for (const auto& ske : {skeletonBottom, skeletonTop})
        if (auto* s = ske.Get(); s && s->animationState()) s->animationState()->SetAnimation(0, animation, true);
}

eng::Vector3 RockingHorseDevice::GetEasyPlayZoneDevicePoint() { return transform().position(); }

// A null guest is passed on as a null Guest.
void RockingHorseDevice::CheckOut(IEasyPlayGuest* guest) { InteractAndSettleComplete(guest ? guest->GetGuest() : nullptr, nullptr); }

}  // namespace game
