#pragma once
#include "game/park/framework/IParkEffects.h"

namespace game {

// What answers the zones while start-up has not installed the effect service: every call logs an error line
// naming it and draws nothing, but leaves the park as the effect would (dropped objects shown, an unlocked zone's
// cover gone and its scene shown) and calls every completion at once, so that nothing waits for good. A bird is
// handed over as none, which ends its routine.
class ParkEffectsUnwired : public IParkEffects {
public:
    void PlayGetCoinEffect(eng::Vector3, const BigNumber&) override;
    void PlayGetCoinEffectForTutorial(eng::Vector3, const BigNumber&) override;
    void PlayGetCoinTextEffect(eng::Vector3, const BigNumber&, float) override;
    void PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) override;
    void PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) override;
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer*, SpritePtr, SpritePtr, eng::Vector3, Action complete,
                                          float, float, int) override;
    void PlayGuardrailEffect(eng::GameObject&) override;
    void PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs, eng::Vector3,
                                    Action complete, bool, int, int, float) override;
    void PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3, Action complete) override;
    void CreateBirdEffect(eng::Vector3, eng::Transform*, BirdHandOver handOver, bool) override;
    void PlayTreeSnowEffect(eng::Vector3, eng::Transform*) override;

private:
    static void Unwired(const char* effect);
};

}  // namespace game
