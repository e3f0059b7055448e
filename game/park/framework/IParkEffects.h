#pragma once
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Vector.h"
#include "game/core/util/BigNumber.h"

namespace eng {
class GameObject;
class SkeletonAnimation;
class SpriteRenderer;
class Sprite;
class Transform;
}  // namespace eng

namespace game {

class IZoneUnlockEffect;

// The effects the zones play, by operation. The effect service implements it; every completion is called once
// the effect is over.
class IParkEffects {
public:
    using Action = std::function<void()>;
    using SpritePtr = std::shared_ptr<eng::Sprite>;

    virtual ~IParkEffects() = default;
    virtual void PlayGetCoinEffect(eng::Vector3 position, const BigNumber& getCoinNum) = 0;
    virtual void PlayGetCoinEffectForTutorial(eng::Vector3 position, const BigNumber& getCoinNum) = 0;
    virtual void PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coinNum, float multiple) = 0;
    virtual void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, Action complete, Action eachComplete) = 0;
    // Null layer: the effect's own.
    virtual void PlayDeviceUnlockEffect(eng::Vector3 position, std::optional<std::string> sortingOrderName,
                                        Action complete) = 0;
    virtual void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer, SpritePtr beforeImg,
                                                  SpritePtr laterImg, eng::Vector3 position, Action complete,
                                                  float scaleX, float scaleY, int layer) = 0;
    // The guard rail of a locked zone's cover.
    virtual void PlayGuardrailEffect(eng::GameObject& cover) = 0;
    // Shows the hidden objects dropping into place with smoke at smokePosition.
    virtual void PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs,
                                            eng::Vector3 smokePosition, Action complete, bool isPlayCloud,
                                            int smokeTopMoreOffset, int smokeBottomMoreOffset, float smokeScale) = 0;
    // The zone-unlock presentation over a zone: its guard rail after the hammer, then the cover's end and the
    // zone shown, then complete.
    virtual void PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3 position, Action complete) = 0;
    // A pooled bird placed under parent at the local position, handed over with the follow-up to run at its last
    // animation (snow from the tree for a tree spot) and the action that puts it back into its pool.
    using BirdHandOver = std::function<void(eng::SkeletonAnimation* bird, Action followUp, Action giveBack)>;
    virtual void CreateBirdEffect(eng::Vector3 localPos, eng::Transform* parent, BirdHandOver handOver,
                                  bool isTree) = 0;
    // Snow dropping from a tree, under parent at the local position.
    virtual void PlayTreeSnowEffect(eng::Vector3 localPos, eng::Transform* parent) = 0;
};

}  // namespace game
