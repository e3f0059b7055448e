#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/data/RefField.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/tween/Tween.h"

namespace game {

// A bubble whose fill grows upwards with a rate (beyond its full height after an overshoot) and pulses while
// full.
class SceneProgressBubble : public eng::Component {
public:
    static constexpr float kPulseScale = 1.2f;
    static constexpr float kPulseSeconds = 1;

    eng::Ref<eng::SpriteRenderer> fillBubble;
    eng::Vector2 fillBubbleOriginSize;
    std::shared_ptr<eng::Tween> _tweener;

    void Awake() override;
    void Show(float fillAmount);
    void SetProgress(float fillAmount);
    void Hide();
    bool IsPulsing() const { return _tweener && _tweener->IsActive(); }

private:
    // The fill grows from its bottom edge: its centre sits half its height above it.
    float fillBottomY_ = 0;

public:
    template <class V>
    void Reflect(V& v) {
        v("fillBubble", fillBubble);
    }
};

}  // namespace game
