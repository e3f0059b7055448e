#pragma once
#include <memory>
#include <string>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "game/core/events/EventTypes.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The hot-air balloon announcing a hot-sell offer: flies in from below the park, hovers until tapped (once),
// then flies off to the left when the offer is answered and goes back to its pool there (made before play; a
// balloon made from the template without a pool is destroyed instead). Each showing starts from the template's
// state, whatever the one before it did.
class HotSellAirBall : public eng::Component, public IClickInScene {
public:
    static constexpr const char* kPoolKey = "HotSellAirBall.prefab";

    eng::Ref<eng::SkeletonAnimation> skeAnim;
    eng::Ref<eng::ParticleSystem> fireFx;
    eng::Ref<eng::ParticleSystem> lightFx;
    // Raised on an accepted tap, before the manager hears of it.
    PlainEvent onClick;
    // Raised when the balloon has flown off and is given back, after the manager has let go of it. The listeners
    // of both events belong to one showing: they are dropped at the give-back.
    PlainEvent onGone;
    eng::Vector3 airBallStartPos{0, -33, 0};
    eng::Vector3 airBallStopPos{-4.46f, -7.87f, 0};
    eng::Vector3 airBallLeavePos{-18.8f, -7.59f, 0};
    bool canClick = false;

    template <class V>
    void Reflect(V& v) {
        v("skeAnim", skeAnim);
        v("fireFx", fireFx);
        v("lightFx", lightFx);
        v("airBallStartPos", airBallStartPos);
        v("airBallStopPos", airBallStopPos);
        v("airBallLeavePos", airBallLeavePos);
    }

    void OnDestroy() override;
    // Starts a showing: below the park flying in, or at its hovering spot at once for the tutorial.
    void Init(bool isTutorial);
    void OnClick() override;
    void Leave();
    void SetSortingLayer(const std::string& layer);
    void ResumeSortingLayer() { SetSortingLayer("GameSceneTop1"); }
    void PlayFlyInAnim();
    void PlayStopAnim();
    void PlayFlyOutAnim();
    // 4 scene units per second from where the balloon is now.
    float GetDuration(eng::Vector3 targetPos) const;
    void Complete();

private:
    // Back to the template's state: not tappable, no flight, the scene layer, the light off.
    void ResetShowing();
    void PlayLoop(const char* animation);
    static void SetFx(const eng::Ref<eng::ParticleSystem>& fx, bool on);

    std::shared_ptr<eng::Tween> _move;
};

}  // namespace game
