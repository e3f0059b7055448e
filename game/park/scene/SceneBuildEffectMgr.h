#pragma once
#include <functional>
#include <memory>
#include <vector>

namespace game {

// A larger value is more important.
enum class SceneBuildType : int {
    Device = 1,
    Zone = 3,
};

struct SceneBuildEffect {
    SceneBuildType sceneBuildType = SceneBuildType::Device;
    std::function<void()> buildEffect;
};

// Collects the build presentations asked for within 0.1 s of game time and plays only the most important one
// (the earliest among equals); the rest of the batch is dropped, so the camera makes one move.
class SceneBuildEffectMgr {
public:
    static SceneBuildEffectMgr& Instance();

    std::vector<SceneBuildEffect> waitingForPlayEffects;

    void TryPlayDeviceEffect(std::function<void()> playDeviceEffect);
    void TryPlayZoneEffect(std::function<void()> playZoneEffect);
    void WaitForPlaySceneBuildEffect(SceneBuildEffect sceneBuildEffect);
    static const SceneBuildEffect* ChooseHighestLevelEffect(const std::vector<SceneBuildEffect>& sceneBuildEffects);

private:
    void CheckWaitingEffects();
};

}  // namespace game
