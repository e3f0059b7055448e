#include "game/park/framework/ParkEffectsStandIn.h"

#include "game/core/time/TimeMgr.h"

namespace game {

void ParkEffectsStandIn::Later(float seconds, Action action) {
    if (!action) return;
    if (seconds <= 0) {
        if (TimeMgr::instance) TimeMgr::instance->NextFrameDo(std::move(action));
        return;
    }
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(seconds, std::move(action));
}

void ParkEffectsStandIn::PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) {
    Later(0, [complete, eachComplete] {
        if (eachComplete) eachComplete();
        if (complete) complete();
    });
}

void ParkEffectsStandIn::PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) {
    Later(0, std::move(complete));
}

void ParkEffectsStandIn::PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer*, SpritePtr, SpritePtr, eng::Vector3,
                                                          Action complete, float, float, int) {
    Later(kTransformSeconds, std::move(complete));
}

}  // namespace game
