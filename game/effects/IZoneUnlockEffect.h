#pragma once

namespace game {

// What a build presentation needs of the thing being unlocked (a zone, a material site, the order office).
class IZoneUnlockEffect {
public:
    virtual ~IZoneUnlockEffect() = default;
    // The guardrails of the locked scenery fall.
    virtual void PlayGuardrailEffect() = 0;
    virtual void OnZoneUnlockEffectComplete() = 0;
    // The locked scenery gives way to the unlocked objects.
    virtual void OnViewZoneScene() = 0;
};

}  // namespace game
