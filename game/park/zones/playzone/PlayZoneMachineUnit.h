#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/util/BigNumber.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/FacilityUse.h"
#include "game/park/framework/KeptHandleResults.h"
#include "game/park/zones/playzone/PlayZoneMachineEnum.h"
#include "game/state/records/GuestHandleResult.h"

namespace game {

class Guest;
class PlayZoneDeviceSingle;

// One arcade machine place: one guest plays it for the machine's play time, then pays at once.
class PlayZoneMachineUnit : public eng::Component {
public:
    PlayZoneMachineEnum type = PlayZoneMachineEnum::Arcade;
    eng::Ref<PathFindingNode> playPosPoint;
    eng::Ref<eng::GameObject> guestPlayPoint;
    eng::Vector3 fixGuestPlayPosition;
    eng::Vector3 guestPlayPosition;
    eng::Ref<eng::SpriteRenderer> spriteRenderer;
    bool isUnlocked = false;
    float playDuration = 10;
    BigNumber sellPrice;
    Guest* playingGuest = nullptr;
    PlayZoneDeviceSingle* _playZoneDevice = nullptr;

    bool CanPlay() const { return isUnlocked && !playingGuest; }
    // Null when locked or taken; otherwise the place is the guest's until the handle's completion runs.
    std::shared_ptr<GuestHandleResult> TryPlayingMachine(Guest* guest);
    void UpdateData(bool isUnlock, float duration, const BigNumber& price, const std::string& img, bool isInit,
                    PlayZoneDeviceSingle* playZoneDevice);
    // A guest whose scene went away frees the place without paying.
    void DropGuest(Guest* guest);

    template <class V>
    void Reflect(V& v) {
        // "type" names the component in a template, so the kind goes under its own key.
        v("machineType", type);
        v("playPosPoint", playPosPoint);
        v("guestPlayPoint", guestPlayPoint);
        v("fixGuestPlayPosition", fixGuestPlayPosition);
        v("spriteRenderer", spriteRenderer);
    }

private:
    void PlayComplete(Guest* guest);
    // Guards a completion against a play that was dropped meanwhile.
    unsigned playSerial_ = 0;
    KeptHandleResults<FacilityUse> _plays;  // slot: the play's serial
};

}  // namespace game
