#pragma once
#include "game/park/framework/IParkEffects.h"

namespace game {

// Draws nothing. The sprite swap completes after 0.667 s of game time, the upgrade burst and the flying coins at
// the next frame.
class ParkEffectsStandIn : public IParkEffects {
public:
    static constexpr float kTransformSeconds = 0.667f;

    void PlayGetCoinEffect(eng::Vector3, const BigNumber&) override {}
    void PlayGetCoinEffectForTutorial(eng::Vector3, const BigNumber&) override {}
    void PlayGetCoinTextEffect(eng::Vector3, const BigNumber&, float) override {}
    void PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) override;
    void PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) override;
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer, SpritePtr beforeImg,
                                          SpritePtr laterImg, eng::Vector3 position, Action complete, float scaleX,
                                          float scaleY, int layer) override;
    void PlayGuardrailEffect(eng::GameObject&) override {}

private:
    static void Later(float seconds, Action action);
};

}  // namespace game
