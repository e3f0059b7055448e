/*
 * Keeps a small table filled by the constructor and finds a row in it by behaviour.
 */
#include "game/core/config/GuestBadBehaviourConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/ConfigTable.h"

namespace game {

GuestBadBehaviourConfigMgr& GuestBadBehaviourConfigMgr::Instance() {
    return eng::SingletonInstance<GuestBadBehaviourConfigMgr>();
}

// The braces fill the fields in declaration order: a Fall takes 3 praise every 5 seconds.
GuestBadBehaviourConfigMgr::GuestBadBehaviourConfigMgr()
    : _configs{{GuestBehaviorEnum::Fall, 5, 3}, {GuestBehaviorEnum::ThrowRubbish, 5, 3}, {GuestBehaviorEnum::Quarrel, 5, 3}} {}

// Null for a behaviour without a row, such as Play.
const GuestBadBehaviourConfig* GuestBadBehaviourConfigMgr::GetGuestBadBehaviourConfig(GuestBehaviorEnum behavior) const {
    return ConfigTable::FindFirst(_configs, [&](const auto& c) { return c.behavior == behavior; });
}

}  // namespace game
