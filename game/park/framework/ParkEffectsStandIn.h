#pragma once
#include "game/park/framework/IParkEffects.h"

namespace game {

// Draws nothing. The sprite swap completes after 0.667 s of game time, the drop after 1.8 s, the zone unlock after
// 4.55 s (guard rail at 2.65 s, cover gone and zone shown at 2.95 s), the rest at the next frame. The dropped
// objects are shown at once. A bird is handed over at once.
class ParkEffectsStandIn : public IParkEffects {
public:
    static constexpr float kTransformSeconds = 0.667f;
    static constexpr float kDropSeconds = 1.8f;
    static constexpr float kZoneGuardrailSeconds = 2.65f;
    static constexpr float kZoneShownSeconds = 2.95f;
    static constexpr float kZoneSeconds = 4.55f;

    void PlayGetCoinEffect(eng::Vector3, const BigNumber&) override {}
    void PlayGetCoinEffectForTutorial(eng::Vector3, const BigNumber&) override {}
    void PlayGetCoinTextEffect(eng::Vector3, const BigNumber&, float) override {}
    void PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) override;
    void PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) override;
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer, SpritePtr beforeImg,
                                          SpritePtr laterImg, eng::Vector3 position, Action complete, float scaleX,
                                          float scaleY, int layer) override;
    void PlayGuardrailEffect(eng::GameObject&) override {}
    void PlayUnlockDeviceDropEffect(std::vector<eng::GameObject*> unlockedDeviceObjs, eng::Vector3, Action complete,
                                    bool, int, int, float) override;
    void PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3 position, Action complete) override;
    // A bird object with the bird skeleton, destroyed when given back.
    void CreateBirdEffect(eng::Vector3 localPos, eng::Transform* parent, BirdHandOver handOver, bool isTree) override;
    void PlayTreeSnowEffect(eng::Vector3, eng::Transform*) override {}

private:
    static void Later(float seconds, Action action);
};

}  // namespace game
