#pragma once

namespace game {

// An object that plays its part of a zone-unlock presentation; the build effect calls the slots in its run.
class IZoneUnlockEffect {
public:
    virtual ~IZoneUnlockEffect() = default;
    virtual void OnZoneUnlockEffectComplete() = 0;
    virtual void OnViewZoneScene() = 0;
    virtual void PlayGuardrailEffect() = 0;
};

}  // namespace game
