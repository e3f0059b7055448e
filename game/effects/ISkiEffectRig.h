#pragma once
#include "game/effects/EffectHandle.h"

namespace game {

class SkiTrailEffect;
class SkiFallSnowEffect;

// What the ski effects need of a skier's animation rig, found on the skier's object: it takes the trail and the
// snow puff of its run. A rig whose run has ended refuses them (false), and the effect ends at once.
class ISkiEffectRig {
public:
    virtual ~ISkiEffectRig() = default;
    virtual bool SetTrail(EffectHandle<SkiTrailEffect> trail) = 0;
    virtual bool SetFall(EffectHandle<SkiFallSnowEffect> fall) = 0;
};

}  // namespace game
