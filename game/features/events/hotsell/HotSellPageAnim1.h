#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/events/EventTypes.h"

namespace game {

// The offer view's animation: the banner, the description fading in through its colour tag, the profit block and
// the three buttons popping in; and the leaving animation whose banner end starts the hot sell.
class HotSellPageAnim1 : public eng::Component {
public:
    using Action = std::function<void()>;

    eng::Ref<eng::SkeletonGraphic> skeAnim;
    eng::Ref<eng::CanvasGroup> profitTextContainer;
    eng::Ref<eng::CanvasGroup> page1Container;
    eng::Ref<eng::Text> desc1Text;
    eng::Ref<eng::Button> btn1;
    eng::Ref<eng::Button> btn2;
    eng::Ref<eng::Button> btn3;
    eng::Ref<eng::Image> maskImg;
    std::vector<eng::Ref<eng::ParticleSystem>> colorBeltVfx;
    // Raised when the in-animation has finished.
    PlainEvent inAnimComplete;
    std::string descOriginText;

    template <class V>
    void Reflect(V& v) {
        v("skeAnim", skeAnim);
        v("profitTextContainer", profitTextContainer);
        v("page1Container", page1Container);
        v("desc1Text", desc1Text);
        v("btn1", btn1);
        v("btn2", btn2);
        v("btn3", btn3);
        v("maskImg", maskImg);
        v("colorBeltVfx", colorBeltVfx);
    }

    void Start() override;
    void PlayInAnim();
    void PlayOutEffect(Action complete);
    void PlayColorBeltVfx();
    // 0..255 as two lower-case hexadecimal digits.
    static std::string Num255ToAlpha16(int value);

private:
    void SetDescAlpha(int alpha);
    void PlaySkeleton(const char* name, bool loop);
    // Runs action after `delay` seconds unless this view has gone.
    void After(float delay, Action action);

    bool _prepared = false;
    bool _leaving = false;  // the out effect has begun
};

}  // namespace game
