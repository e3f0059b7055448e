/*
 * Works out and plays the turn of one digit wheel. StepsTo lists the step lengths of the whole
 * turn in advance; the caller passes them to Step one by one and waits that long each time, since
 * Step only starts the tweens.
 */
#include "game/features/events/PublicityWheel.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"

namespace game {

namespace {

void Place(eng::Text* text, float y) {
    eng::Vector3 pos = text->transform().localPosition();
    pos.y = y;
    text->transform().SetLocalPosition(pos);
}

void MoveTo(eng::Text* text, float y, float seconds) {
    eng::Vector3 pos = text->transform().localPosition();
    pos.y = y;
    eng::Tweens::MoveLocal(text->transform(), pos, seconds);
}

}  // namespace

// Picks 0 to 9 fast steps so that the whole turn ends on target. From 0 to 3 with 5 speed-up and 9
// slow-down steps: d0 = 3 + 10 - 9 = 4, c = 5, k = -1 + 10 = 9, and 5 + 9 + 9 = 23 steps end on 3.
int PublicityWheel::FullSpeedSteps(int target, int current) const {
    const int s = static_cast<int>(toMinSpeed.size());
    const int d0 = (target < s ? target + 10 - s % 10 : target - s) % 10;
    const int c = (current + static_cast<int>(toMaxSpeed.size())) % 10;
    int k = d0 - c;
    if (d0 < c) k += 10;
    return k;
}

std::vector<float> PublicityWheel::StepsTo(int target) const {
    std::vector<float> steps = toMaxSpeed;
    steps.insert(steps.end(), static_cast<size_t>(FullSpeedSteps(target, digit)), maxSpeed);
    steps.insert(steps.end(), toMinSpeed.begin(), toMinSpeed.end());
    return steps;
}

void PublicityWheel::Step(float v) {
    const int m = (digit + 1) % 10;
    digit = m;
    eng::Text* shown = front == Front::O ? textO : textT;
    eng::Text* next = front == Front::O ? textT : textO;
    if (shown) {
        // The outgoing digit is written and centred again, so a step does not depend on where the
        // last tween left the text.
        shown->SetText(std::to_string(m == 0 ? 9 : m - 1));
        Place(shown, centerPosY);
        MoveTo(shown, downPosY, v);
    }
    if (next) {
        next->SetText(std::to_string(m));
        Place(next, upPosY);
        MoveTo(next, centerPosY, v);
    }
    front = front == Front::O ? Front::T : Front::O;
}

}  // namespace game
