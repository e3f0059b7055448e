/*
 * Turns a seeded random generator into touch input, one gesture at a time. Each Step() does one
 * thing: it moves a running gesture on, counts down the pause, or starts the next gesture. Begin()
 * presses and Continue() moves and finally releases, so every press gets its release only if
 * Step() keeps being called. Where buttons are picked, the sequence also depends on what the game
 * is showing.
 */
#include "tests/e2e/RandomPlayer.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "tests/support/UiTap.h"

namespace e2e {

namespace {

// The walk starts at the object itself, so its own name counts as well as those of its ancestors.
bool Under(const eng::GameObject& object, const std::vector<std::string>& names) {
    for (const eng::Transform* at = &object.transform(); at; at = at->parent())
        if (std::find(names.begin(), names.end(), at->gameObject().name()) != names.end()) return true;
    return false;
}

eng::Vector2 Lerp(eng::Vector2 a, eng::Vector2 b, float t) { return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t}; }

}  // namespace

// The mean is kept at 1 or more, since a negative one would give the pause in Continue() an
// invalid range.
RandomPlayer::RandomPlayer(uint32_t seed, int meanFramesBetweenGestures)
    : random_(seed), meanGap_(std::max(1, meanFramesBetweenGestures)) {}

void RandomPlayer::Step() {
    if (gesture_ != Gesture::None) {
        Continue();
        return;
    }
    if (wait_ > 0) {
        --wait_;
        return;
    }
    Begin();
}

eng::Vector2 RandomPlayer::AnyPoint() {
    std::uniform_real_distribution<float> x(0, static_cast<float>(eng::Screen::Width()));
    std::uniform_real_distribution<float> y(0, static_cast<float>(eng::Screen::Height()));
    return {x(random_), y(random_)};
}

bool RandomPlayer::PickButton(eng::Vector2& at) {
    if (!eng::Camera::main()) return false;
    std::vector<eng::Button*> showing;
    for (eng::Button* button : eng::GameObject::FindObjectsOfType<eng::Button>())
        if (button->enabled() && button->IsInteractable() && !Under(button->gameObject(), avoid))
            showing.push_back(button);
    if (showing.empty()) return false;
    std::uniform_int_distribution<size_t> pick(0, showing.size() - 1);
    const eng::Vector2 centre = testutil::ScreenCentre(showing[pick(random_)]->gameObject());
    // A button scrolled or panned past the screen's edge cannot be touched (the input drops such presses).
    if (centre.x < 0 || centre.y < 0 || centre.x >= static_cast<float>(eng::Screen::Width()) ||
        centre.y >= static_cast<float>(eng::Screen::Height()))
        return false;
    at = centre;
    return true;
}

void RandomPlayer::Begin() {
    std::uniform_int_distribution<int> kind(0, 99);
    std::uniform_int_distribution<int> length(3, 20);
    const int roll = kind(random_);
    from_ = AnyPoint();
    to_ = AnyPoint();
    framesLeft_ = 1;
    // When no button can be picked, from_ keeps its random point and the roll falls through to a
    // tap there. So 40 of 100 rolls aim at a button, 30 or more tap anywhere, 20 drag and 10
    // pinch.
    if (roll < 40 && PickButton(from_)) {
        gesture_ = Gesture::Tap;
        ++buttonTaps;
    } else if (roll < 70) {
        gesture_ = Gesture::Tap;
    } else if (roll < 90) {
        gesture_ = Gesture::Drag;
        framesLeft_ = length(random_);
        ++drags;
    } else {
        gesture_ = Gesture::Pinch;
        framesLeft_ = length(random_);
        second_ = AnyPoint();
        eng::Input::PressTouch(1, second_);
        ++pinches;
    }
    eng::Input::PressTouch(0, from_);
    ++touches;
    total_ = framesLeft_;
}

void RandomPlayer::Continue() {
    // With total_ = 4 the calls give t = 0.25, 0.5, 0.75 and 1, the last being the release at to_.
    // A tap has total_ = 1 and is released on the Step() after its press.
    const float t = 1.0f - static_cast<float>(framesLeft_ - 1) / static_cast<float>(total_);
    const eng::Vector2 at = gesture_ == Gesture::Tap ? from_ : Lerp(from_, to_, t);
    if (--framesLeft_ > 0) {
        eng::Input::MoveTouch(0, at);
        if (gesture_ == Gesture::Pinch) eng::Input::MoveTouch(1, Lerp(second_, from_, t * 0.5f));
        return;
    }
    eng::Input::ReleaseTouch(0, at);
    // 0.5 is where t * 0.5 ends at t = 1, so the second finger lifts halfway to the first one's
    // start.
    if (gesture_ == Gesture::Pinch) eng::Input::ReleaseTouch(1, Lerp(second_, from_, 0.5f));
    gesture_ = Gesture::None;
    // Uniform from 0 to twice the mean, so pauses average meanGap_ frames.
    std::uniform_int_distribution<int> gap(0, 2 * meanGap_);
    wait_ = gap(random_);
}

}  // namespace e2e
