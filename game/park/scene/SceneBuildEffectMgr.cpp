/*
 * Queues build effects and lets a delayed check choose one. Each request adds itself to the shared
 * list and schedules its own check; the first check to run plays the winner and empties the list
 * for the whole batch.
 */
#include "game/park/scene/SceneBuildEffectMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

SceneBuildEffectMgr& SceneBuildEffectMgr::Instance() {
    return eng::SingletonInstance<SceneBuildEffectMgr>();
}

void SceneBuildEffectMgr::TryPlayDeviceEffect(std::function<void()> playDeviceEffect) {
    WaitForPlaySceneBuildEffect({SceneBuildType::Device, std::move(playDeviceEffect)});
}

void SceneBuildEffectMgr::TryPlayZoneEffect(std::function<void()> playZoneEffect) {
    WaitForPlaySceneBuildEffect({SceneBuildType::Zone, std::move(playZoneEffect)});
}

void SceneBuildEffectMgr::WaitForPlaySceneBuildEffect(SceneBuildEffect sceneBuildEffect) {
    waitingForPlayEffects.push_back(std::move(sceneBuildEffect));
    // Without a timer no check would ever come, so the list is emptied instead of keeping actions
    // that might play much later.
    if (!TimeMgr::instance) {
        LogUtil::LogErr("SceneBuildEffectMgr: no TimeMgr, build effect dropped");
        waitingForPlayEffects.clear();
        return;
    }
    TimeMgr::instance->NextFrameDo([this] { CheckWaitingEffects(); });
}

const SceneBuildEffect* SceneBuildEffectMgr::ChooseHighestLevelEffect(
    const std::vector<SceneBuildEffect>& sceneBuildEffects) {
    const SceneBuildEffect* best = nullptr;
    // The strict comparison keeps the earliest among equals: Device, Zone, Zone gives the first
    // Zone. The result points into the given list and is null when that is empty.
    for (const auto& effect : sceneBuildEffects)
        if (!best || effect.sceneBuildType > best->sceneBuildType) best = &effect;
    return best;
}

void SceneBuildEffectMgr::CheckWaitingEffects() {
    // Another request's check may have emptied the list already.
    if (waitingForPlayEffects.empty()) return;
    // A request made inside the chosen action joins this batch and is dropped with it.
    std::function<void()> action = ChooseHighestLevelEffect(waitingForPlayEffects)->buildEffect;
    // This is a copy, because a request made inside the action can grow the list and move the
    // stored functions.
    if (action) action();
    waitingForPlayEffects = {};
}

}  // namespace game
