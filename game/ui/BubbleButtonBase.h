#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/RectTransform.h"
#include "game/ui/DynamicBubbleType.h"

namespace game {

// One bubble of the side column: its body slides between local x 0 (hidden) and x 135 (shown).
class BubbleButtonBase : public eng::Component {
public:
    static constexpr float kShownX = 135;

    DynamicBubbleType type = DynamicBubbleType::None;
    eng::Ref<eng::RectTransform> body;
    // Where fly effects aim.
    eng::Ref<eng::RectTransform> effectPoint;

    template <class V>
    void ReflectBubble(V& v) {
        v("body", body);
        v("effectPoint", effectPoint);
    }
    template <class V>
    void Reflect(V& v) {
        ReflectBubble(v);
    }

    virtual void MInit() {}
    // After the bubble is out.
    virtual void ViewAfterComplete() {}
    // After it is back in.
    virtual void HideAfterComplete() {}
};

}  // namespace game
