/*
 * Declares the park effects interface as implemented on top of the effect service. The class has
 * no fields, so whatever an effect needs comes in with the call, and what follows it comes in as
 * an action.
 */
#pragma once
#include "game/park/framework/IParkEffects.h"

namespace game {

// The zones' effects played by the effect service.
class ZoneEffects : public IParkEffects {
public:
    void PlayGetCoinEffect(eng::Vector3 position, const BigNumber& getCoinNum) override;
    void PlayGetCoinEffectForTutorial(eng::Vector3 position, const BigNumber& getCoinNum) override;
    void PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coinNum, float multiple) override;
    // `complete` stands for the whole flight and `eachComplete` for the single coins; only
    // `complete` is run when there is no effect service.
    void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, Action complete, Action eachComplete) override;
    void PlayDeviceUnlockEffect(eng::Vector3 position, std::optional<std::string> sortingOrderName,
                                Action complete) override;
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer, SpritePtr beforeImg,
                                          SpritePtr laterImg, eng::Vector3 position, Action complete, float scaleX,
                                          float scaleY, int layer) override;
    void PlayGuardrailEffect(eng::GameObject& cover) override;
    void PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs, eng::Vector3 smokePosition,
                                    Action complete, bool isPlayCloud, int smokeTopMoreOffset,
                                    int smokeBottomMoreOffset, float smokeScale) override;
    // `zone` is taken by reference and handed on as a pointer, so it is not copied here.
    void PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3 position, Action complete) override;
    // `handOver` receives the skeleton, a follow-up and an action that gives the pooled effect
    // back.
    void CreateBirdEffect(eng::Vector3 localPos, eng::Transform* parent, BirdHandOver handOver, bool isTree) override;
    void PlayTreeSnowEffect(eng::Vector3 localPos, eng::Transform* parent) override;
};

}  // namespace game
