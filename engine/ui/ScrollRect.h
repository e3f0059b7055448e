#pragma once
#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/data/RefField.h"
#include "engine/ui/PointerHandler.h"
#include "engine/ui/RectTransform.h"

namespace eng {

enum class MovementType { Unrestricted = 0, Elastic = 1, Clamped = 2 };

// Moves its content inside the viewport (which clips it, through a mask on the viewport) by dragging along the
// enabled axes, gliding on with inertia after release. Elastic content springs back inside the viewport; clamped
// content never leaves it. The content can also be placed directly (its anchored or local position); the
// movement rules then apply from the next frame.
class ScrollRect : public Component, public PointerHandler {
public:
    Ref<RectTransform> content;
    Ref<RectTransform> viewport;
    bool horizontal = true;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    float elasticity = 0.1f;
    bool inertia = true;
    float decelerationRate = 0.135f;
    Event<Vector2> onValueChanged;

    Vector2 velocity() const { return velocity_; }
    void StopMovement() { velocity_ = {}; }
    // 0..1 along each axis: 0 left/bottom, 1 right/top.
    Vector2 normalizedPosition() const;
    void SetNormalizedPosition(Vector2 position);
    bool isDragging() const { return dragging_; }

    unsigned HandledEvents() const override { return kInitializePotentialDrag | kBeginDrag | kDrag | kEndDrag; }
    void OnInitializePotentialDrag(PointerEventData& data) override;
    void OnBeginDrag(PointerEventData& data) override;
    void OnDrag(PointerEventData& data) override;
    void OnEndDrag(PointerEventData& data) override;
    void LateUpdate() override;

    template <class V>
    void Reflect(V& v) {
        v("content", content);
        v("viewport", viewport);
        v("horizontal", horizontal);
        v("vertical", vertical);
        v("movementType", movementType);
        v("elasticity", elasticity);
        v("inertia", inertia);
        v("decelerationRate", decelerationRate);
    }

private:
    RectTransform* View() const;
    // The viewport's and the content's rectangles in the viewport's space.
    Rect ViewBounds() const;
    Rect ContentBounds() const;
    // How far the content must move (after moving it by delta) to be back inside the view.
    Vector2 Offset(Vector2 delta) const;
    bool LocalCursor(const PointerEventData& data, Vector2& local) const;
    void SetContentPosition(Vector2 position);
    static float RubberDelta(float overStretching, float viewSize);

    bool dragging_ = false;
    Vector2 velocity_;
    Vector2 pointerStart_;
    Vector2 contentStart_;
    Vector2 previousPosition_;
    bool hasPrevious_ = false;
};

}  // namespace eng
