/*
 * Lends one machine to one guest at a time and settles when the play completes. TryPlayingMachine
 * takes the place and returns a handle whose completion leads to PlayComplete, unless DropGuest
 * freed the place first.
 */
#include "game/park/zones/playzone/PlayZoneMachineUnit.h"

#include "engine/core/Transform.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/zones/playzone/PlayZoneDeviceSingle.h"

namespace game {

std::shared_ptr<GuestHandleResult> PlayZoneMachineUnit::TryPlayingMachine(Guest* guest) {
    if (!CanPlay() || !guest) return nullptr;
    playingGuest = guest;
    std::shared_ptr<FacilityUse> play = _plays.Take();
    play->duration = playDuration;
    play->guest = guest;
    play->slot = ++playSerial_;
    // The handle owns this closure, so it captures itself as a plain pointer; a shared one would
    // keep it alive forever. The serial catches stale plays: if play 1 is dropped and play 2
    // starts, completing 1 finds 2 and neither frees nor pays.
    play->complete = [self = eng::Ref<PlayZoneMachineUnit>(this), at = play.get()] {
        PlayZoneMachineUnit* unit = self.Get();
        if (unit && unit->playSerial_ == at->slot && unit->playingGuest == at->guest) unit->PlayComplete(at->guest);
    };
    return play;
}

void PlayZoneMachineUnit::PlayComplete(Guest* guest) {
    playingGuest = nullptr;
    if (_playZoneDevice) _playZoneDevice->InteractAndSettleComplete(guest, nullptr);
}

void PlayZoneMachineUnit::DropGuest(Guest* guest) {
    if (guest && playingGuest == guest) playingGuest = nullptr;
}

void PlayZoneMachineUnit::UpdateData(bool isUnlock, float duration, const BigNumber& price, const std::string& img,
                                     bool isInit, PlayZoneDeviceSingle* playZoneDevice) {
    isUnlocked = isUnlock;
    playDuration = duration;
    sellPrice = price;
    _playZoneDevice = playZoneDevice;
    const eng::Vector3 stand = guestPlayPoint.Get() ? guestPlayPoint->transform().position() : transform().position();
    guestPlayPosition = stand + fixGuestPlayPosition;
    if (isInit) PhaseSprite::LoadAndShow(spriteRenderer.Get(), img, false);
    if (isInit) _plays.Warm(2);
}

}  // namespace game
