#pragma once

namespace game {

// What the zone-unlock presentation calls on the zone it unlocks, in this order: the guard rail after the
// hammer, then the end of the cover and the zone shown.
class IZoneUnlockEffect {
public:
    virtual ~IZoneUnlockEffect() = default;
    virtual void OnZoneUnlockEffectComplete() = 0;
    virtual void OnViewZoneScene() = 0;
    virtual void PlayGuardrailEffect() = 0;
};

}  // namespace game
