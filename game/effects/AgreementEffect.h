#pragma once
#include "engine/core/Vector.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/effects/EffectComponent.h"

namespace game {

// The card of a signed bidding contract: it grows in over a dark mask, shows the reward, then shrinks into the
// bidding button; destroys itself then.
class AgreementEffect : public EffectComponent {
public:
    eng::Ref<eng::Image> maskImg;
    eng::Ref<eng::Transform> body;
    eng::Ref<eng::CanvasGroup> bodyCanvasGroup;
    eng::Ref<eng::Text> profitText;

    template <class V>
    void Reflect(V& v) {
        v("maskImg", maskImg);
        v("body", body);
        v("bodyCanvasGroup", bodyCanvasGroup);
        v("profitText", profitText);
    }

    // worldPos: where the card goes (the bidding button).
    void Init(eng::Vector3 worldPos, EffectCallback complete);

private:
    void FlyAway(eng::Vector3 target, EffectCallback complete);
    void FadeAway(EffectCallback complete);
};

}  // namespace game
