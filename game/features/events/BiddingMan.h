#pragma once
#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The bidding merchant in the park: his bubble shows offers, a running contract or a ready reward; a tap opens
// the window that fits.
class BiddingMan : public eng::Component, public IClickInScene {
public:
    eng::Ref<eng::SpriteRenderer> bubbleIcon;
    eng::Ref<eng::SkeletonAnimation> skeAnim;
    bool canClick = true;

    template <class V>
    void Reflect(V& v) {
        v("bubbleIcon", bubbleIcon);
        v("skeAnim", skeAnim);
    }

    void OnDestroy() override { PlayIdleAnim(); }
    void OnClick() override;
    void SetBubbleIconRaiseTask();
    void PlayCanReceiveAnim();
    void SetBubbleIconCountdown();
    void SetBubbleIconReward();
    void PlayIdleAnim();
    bool HasWaiterLight() const { return static_cast<bool>(_biddingWaiterLight); }
    const std::string& BubbleIconName() const { return _bubbleIconName; }

private:
    void SetBubbleIcon(const std::string& name);
    void PlayLoop(const char* animation);

    eng::Ref<eng::GameObject> _biddingWaiterLight;
    std::string _bubbleIconName;
    // A light that arrives after the merchant went idle is removed at once.
    bool _wantsLight = false;
};

}  // namespace game
