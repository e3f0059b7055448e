#pragma once
#include <memory>

#include "engine/core/Object.h"
#include "engine/core/Ref.h"
#include "game/effects/EffectCallback.h"
#include "game/effects/IZoneUnlockEffect.h"
#include "game/effects/UnLockEffectType.h"

namespace game {

class ZoneUnlockEffect;

// The timed sequence of one build, run as a routine on the build's component.
class UnlockZoneEffect : public std::enable_shared_from_this<UnlockZoneEffect> {
public:
    explicit UnlockZoneEffect(UnLockEffectType type) : type(type) {}

    void PlayEffect(ZoneUnlockEffect* _zoneUnlockEffect, IZoneUnlockEffect* iz);
    void PlayEffectEvent(EffectCallback complete);

    UnLockEffectType type;
    eng::Ref<ZoneUnlockEffect> zoneUnlockEffect;
    IZoneUnlockEffect* iz = nullptr;

private:
    // The target, unless it is a scene object that has gone.
    IZoneUnlockEffect* Target() const;
    eng::Ref<eng::Object> izObject_;
    bool izIsObject_ = false;
};

}  // namespace game
