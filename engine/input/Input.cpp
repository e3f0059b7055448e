/*
 * Turns queued touch and mouse events into a per-frame picture of input. Event calls append to a
 * queue or set pending values, and Update applies them, rebuilds the list of touches with their
 * phases and publishes the button edges and wheel steps. Mouse drags and wheel steps become finger
 * events in the same queue, so they share the touch path. Mouse position and the held button are
 * the exception: they change at once, without waiting for Update.
 */
#include "engine/input/Input.h"

#include <algorithm>
#include <utility>

#include "engine/core/Registry.h"
#include "engine/render/Screen.h"

namespace eng {
namespace {

struct TouchEvent {
    enum Kind { Press, Move, Release } kind;
    int fingerId;
    Vector2 position;
};

struct TrackedTouch {
    int fingerId;
    Vector2 position;
    // Position given in the last report; the next delta and the Moved phase are measured from it.
    Vector2 reported;
    bool began = true;
    bool released = false;
    // Set once Ended has been reported, which lets the next Update drop the record.
    bool endReported = false;
};

struct WheelPinch {
    bool active = false;
    Vector2 center;
    float radius = Input::kWheelPinchRadius;
    // Steps that started the pinch, held back one frame while the fingers go down.
    float carried = 0;
};

struct InputState {
    std::vector<TouchEvent> events;
    std::vector<TrackedTouch> tracked;
    std::vector<Touch> touches;
    Vector2 mouse;
    bool mouseHeld = false, mouseDown = false, mouseUp = false;
    bool pendingDown = false, pendingUp = false;
    float wheel = 0, pendingWheel = 0;
    bool ctrlPinch = false;
    Vector2 pinchAnchor;
    WheelPinch wheelPinch;
};

InputState& State() {
    static InputState state;
    static bool registered = false;
    if (!registered) {
        registered = true;
        // Replaces the whole state, including queued events and touches still down.
        Registry::Add([] { State() = InputState{}; });
    }
    return state;
}

TrackedTouch* FindActive(int fingerId) {
    for (auto& t : State().tracked)
        if (t.fingerId == fingerId && !t.released) return &t;
    return nullptr;
}

bool OnScreen(Vector2 position) {
    return position.x >= 0 && position.y >= 0 && position.x < static_cast<float>(Screen::Width()) &&
           position.y < static_cast<float>(Screen::Height());
}

void Apply(const TouchEvent& e) {
    TrackedTouch* touch = FindActive(e.fingerId);
    if (e.kind == TouchEvent::Press && !touch) {
        State().tracked.push_back({e.fingerId, e.position, e.position});
        return;
    }
    if (!touch) return;
    // A press for a finger already down also comes here and merely moves it.
    touch->position = e.position;
    if (e.kind == TouchEvent::Release) touch->released = true;
}

void PlaceWheelFingers(TouchEvent::Kind kind) {
    const WheelPinch& pinch = State().wheelPinch;
    Vector2 offset{pinch.radius, 0};
    State().events.push_back({kind, 0, pinch.center - offset});
    State().events.push_back({kind, 1, pinch.center + offset});
}

// Wheel steps spread or close two synthetic fingers; the first steps only put them down, so the pinch starts
// from a known distance, and a frame without steps lifts them.
void StepWheelPinch(float steps) {
    WheelPinch& pinch = State().wheelPinch;
    if (!pinch.active) {
        // A held button already owns finger 0, so no wheel pinch begins during a drag.
        if (steps == 0 || State().mouseHeld) return;
        pinch.active = true;
        pinch.center = State().mouse;
        pinch.carried = steps;
        PlaceWheelFingers(TouchEvent::Press);
        return;
    }
    // With one wheel step, the first frame puts the fingers 100 either side of the mouse, the
    // second moves them to 112, and the third, with no steps left, lifts them.
    float total = pinch.carried + steps;
    pinch.carried = 0;
    if (total == 0) {
        PlaceWheelFingers(TouchEvent::Release);
        pinch = WheelPinch{};
        return;
    }
    // The floor of 1 keeps the two fingers from meeting or crossing when the wheel closes the
    // pinch.
    pinch.radius = std::max(1.0f, pinch.radius + total * Input::kWheelPinchStep);
    PlaceWheelFingers(TouchEvent::Move);
}

Touch Report(TrackedTouch& t) {
    Touch touch{t.fingerId, t.position, t.position - t.reported, TouchPhase::Stationary};
    // Began is tested before released, so a tap that both starts and ends between frames is
    // reported as Began now and Ended next time.
    if (t.began) {
        touch.phase = TouchPhase::Began;
        // A move queued along with the press shows in the position but not as a delta.
        touch.deltaPosition = {};
        t.began = false;
    } else if (t.released) {
        touch.phase = TouchPhase::Ended;
        t.endReported = true;
    } else if (t.position != t.reported) {
        touch.phase = TouchPhase::Moved;
    }
    t.reported = t.position;
    return touch;
}

}  // namespace

void Input::Update() {
    auto& s = State();
    // Runs before new reports are made, so each Ended touch stays visible for exactly one frame.
    std::erase_if(s.tracked, [](const TrackedTouch& t) { return t.endReported; });
    // Must come before the loop below, which then applies the synthetic finger events in this same
    // frame.
    StepWheelPinch(s.pendingWheel);
    for (const auto& e : s.events) Apply(e);
    s.events.clear();
    s.touches.clear();
    for (auto& t : s.tracked) s.touches.push_back(Report(t));
    // Unlike touch phases, both edges of a quick click appear in the same frame.
    s.mouseDown = std::exchange(s.pendingDown, false);
    s.mouseUp = std::exchange(s.pendingUp, false);
    s.wheel = std::exchange(s.pendingWheel, 0.0f);
}

int Input::TouchCount() { return static_cast<int>(State().touches.size()); }
// Throws std::out_of_range for a bad index, negative ones included. The reference lasts only until
// the next Update rebuilds the list.
const Touch& Input::GetTouch(int index) { return State().touches.at(static_cast<size_t>(index)); }
const std::vector<Touch>& Input::Touches() { return State().touches; }

Vector2 Input::MousePosition() { return State().mouse; }
bool Input::GetMouseButton() { return State().mouseHeld; }
bool Input::GetMouseButtonDown() { return State().mouseDown; }
bool Input::GetMouseButtonUp() { return State().mouseUp; }
float Input::MouseScrollDelta() { return State().wheel; }

void Input::PressTouch(int fingerId, Vector2 position) {
    // A finger can only come down on the screen; a press outside it (an injected one) starts no touch, so its moves
    // and release are dropped too and nothing past the screen's edge, under no mask, takes it.
    if (!OnScreen(position)) return;
    State().events.push_back({TouchEvent::Press, fingerId, position});
}
void Input::MoveTouch(int fingerId, Vector2 position) {
    State().events.push_back({TouchEvent::Move, fingerId, position});
}
void Input::ReleaseTouch(int fingerId, Vector2 position) {
    State().events.push_back({TouchEvent::Release, fingerId, position});
}

void Input::InjectTap(Vector2 position, int fingerId) {
    PressTouch(fingerId, position);
    ReleaseTouch(fingerId, position);
}

void Input::MouseButton(bool down, Vector2 position, bool ctrl) {
    auto& s = State();
    s.mouse = position;
    // A repeated press or release changes nothing beyond the mouse position.
    if (down == s.mouseHeld) return;
    s.mouseHeld = down;
    (down ? s.pendingDown : s.pendingUp) = true;
    if (down) {
        // Ctrl is sampled at the press only; letting go of it during the drag does not end the
        // pinch.
        s.ctrlPinch = ctrl;
        s.pinchAnchor = position;
        PressTouch(kMouseFinger, position);
        if (ctrl) PressTouch(kMouseFinger + 1, position);
        return;
    }
    ReleaseTouch(kMouseFinger, position);
    // Reflects the mouse through the anchor: pressed at x = 100 and released at x = 130, the
    // second finger lifts at x = 70.
    if (s.ctrlPinch) ReleaseTouch(kMouseFinger + 1, s.pinchAnchor * 2 - position);
    s.ctrlPinch = false;
}

void Input::MouseMove(Vector2 position) {
    auto& s = State();
    s.mouse = position;
    if (!s.mouseHeld) return;
    MoveTouch(kMouseFinger, position);
    // The second finger mirrors the mouse around where the drag began.
    if (s.ctrlPinch) MoveTouch(kMouseFinger + 1, s.pinchAnchor * 2 - position);
}

void Input::MouseWheel(Vector2 position, float steps) {
    State().mouse = position;
    // Steps add up until the next Update, so two events of 1 widen the pinch radius by 24.
    State().pendingWheel += steps;
}

}  // namespace eng
