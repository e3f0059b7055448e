/*
 * Turns each frame's touch count into gestures with a small state machine kept in touchType.
 * Update picks one step by the number of fingers, the step reads and changes the state, and the
 * resulting pan, pinch or tap leaves through InputHandlerOutPutAdapter. A started gesture holds
 * its state until no finger is down, except that a second finger turns it into a pinch.
 */
#include "game/park/input/InputHandlerOnPhone.h"

#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "game/park/input/InputUtil.h"
#include "game/park/input/InputHandlerOutPutAdapter.h"

namespace game {

void InputHandlerOnPhone::Update() {
    const int count = eng::Input::TouchCount();
    // With three or more touches no step runs, so the state and the stored positions stay as they
    // were.
    if (count == 2)
        TwoTouches(eng::Input::GetTouch(0), eng::Input::GetTouch(1));
    else if (count == 1)
        OneTouch(eng::Input::GetTouch(0));
    else if (count == 0)
        NoTouch();
}

void InputHandlerOnPhone::TwoTouches(const eng::Touch& first, const eng::Touch& second) {
    if (touchType == TouchType::None && InputUtil::IsClickOnUI(first.position) &&
        InputUtil::IsClickOnUI(second.position))
        return;
    if (touchType == TouchType::DoubleFinger) {
        const float oldDistance = eng::Vector2::Distance(_touch1CurPos, _touch2CurPos);
        const float newDistance = eng::Vector2::Distance(first.position, second.position);
        // Spreading the fingers from 200 to 250 apart sends 50 * -0.01 = -0.5.
        if (!_isCameraLockingMove) InputHandlerOutPutAdapter::ProcessScaleAction((newDistance - oldDistance) * kPinchFactor);
        // Stored even while the camera is locked, so unlocking in mid-gesture does not apply the
        // whole missed change at once.
        _touch1CurPos = first.position;
        _touch2CurPos = second.position;
        return;
    }
    _touch1OriginPos = _touch1CurPos = first.position;
    _touch2OriginPos = _touch2CurPos = second.position;
    touchType = TouchType::DoubleFinger;
}

void InputHandlerOnPhone::OneTouch(const eng::Touch& touch) {
    switch (touchType) {
        case TouchType::TouchOnUI: return;
        case TouchType::None:
            if (InputUtil::IsClickOnUI(touch.position)) {
                touchType = TouchType::TouchOnUI;
                return;
            }
            _touch1OriginPos = _touch1CurPos = touch.position;
            touch1OriginWorld_ = InputHandlerOutPutAdapter::ScreenToWorld(touch.position);
            touchType = TouchType::SingleFinger;
            return;
        case TouchType::SingleFinger:
            // Old minus new: a finger going from x 300 to 310 sends -10, against the finger's
            // direction.
            if (!_isCameraLockingMove) InputHandlerOutPutAdapter::ProcessMoveAction(_touch1CurPos - touch.position);
            _touch1CurPos = touch.position;
            return;
        // The finger left over from a pinch neither pans nor taps; only NoTouch ends this state.
        case TouchType::DoubleFinger: eng::Log::Warning("Process Ont Touch error"); return;
    }
}

void InputHandlerOnPhone::NoTouch() {
    // The distance is from first to last position, not along the path: 119 is a tap, 120 is not.
    if (touchType == TouchType::SingleFinger &&
        eng::Vector2::Distance(_touch1CurPos, _touch1OriginPos) < _clickActionDistance && !_isCameraLockingClick)
        InputHandlerOutPutAdapter::ProcessClickAtWorld(touch1OriginWorld_);
    touchType = TouchType::None;
}

void InputHandlerOnPhone::ProcessMoveAction(eng::Vector2 offset) {
    if (!_isCameraLockingMove) InputHandlerOutPutAdapter::ProcessMoveAction(offset);
}

void InputHandlerOnPhone::ProcessScaleAction(float offset) {
    if (!_isCameraLockingMove) InputHandlerOutPutAdapter::ProcessScaleAction(offset * 0.01f);
}

void InputHandlerOnPhone::ProcessClickAction(eng::Vector2 pos) {
    if (!_isCameraLockingClick) InputHandlerOutPutAdapter::ProcessClickAction(pos);
}

}  // namespace game
