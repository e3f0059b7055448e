#pragma once
#include "engine/core/Vector.h"
#include "engine/input/Touch.h"
#include "game/park/input/InputHandlerBase.h"
#include "game/park/input/TouchType.h"

namespace game {

// The park's one touch handler, once per frame: one finger pans, two pinch, a short touch taps the object under
// the point where the finger went down (taken at touch-down, so a pan before the lift does not shift it).
class InputHandlerOnPhone : public InputHandlerBase {
public:
    static constexpr float _clickActionDistance = 120;
    static constexpr float kPinchFactor = -0.01f;

    TouchType touchType = TouchType::None;
    eng::Vector2 _touch1OriginPos, _touch1CurPos, _touch2OriginPos, _touch2CurPos;

    void Update() override;

    void ProcessMoveAction(eng::Vector2 offset);
    void ProcessScaleAction(float offset);
    void ProcessClickAction(eng::Vector2 pos);

private:
    void TwoTouches(const eng::Touch& first, const eng::Touch& second);
    void OneTouch(const eng::Touch& touch);
    void NoTouch();

    eng::Vector2 touch1OriginWorld_;
};

}  // namespace game
