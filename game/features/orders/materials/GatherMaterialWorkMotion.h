#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/features/orders/materials/MaterialZoneStateEnum.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

// A gathering site's work animation: wood-cutting, fishing or mining while its pits work, a resting picture while
// none does; the mine has a start and a stop transition of its own.
class GatherMaterialWorkMotion : public eng::Component {
public:
    static constexpr float kMineTransitionTime = 4.5f;

    eng::Ref<eng::SkeletonAnimation> universalityAni;
    // The forest's resting picture.
    eng::Ref<eng::SkeletonAnimation> forestStopAni;
    bool isPlayMineAin = false;

    template <class V>
    void Reflect(V& v) {
        v("universalityAni", universalityAni);
        v("forestStopAni", forestStopAni);
    }

    void PlayAnimation(MaterialZoneIdEnum zoneId, MaterialZoneStateEnum state);
    void PlaySnowMountainMineStartWorkAni();
    void PlaySnowMountainMineEndWorkAni();
    // Every renderer of the animations to the sorting layer.
    void SetAniOrder(const std::string& layer);
    void ResumeAniOrder() { SetAniOrder("Game"); }

private:
    void GlacierForestAni(MaterialZoneStateEnum state);
    void PolarIceFishingAni(MaterialZoneStateEnum state);
    void SnowMountainMineAni(MaterialZoneStateEnum state);
    void PlayMineTransition(const std::string& once, const std::string& thenLoop);
    static void Loop(eng::SkeletonAnimation* ani, const std::string& name);
};

}  // namespace game
