/*
 * Chooses a pose from words found in an animation's name and moves it with the sine and cosine of
 * the phase, so phases 0 and 1 meet without a jump. For computes the two values once and hands
 * them to a builder such as Walk or Sit. Some names then overwrite parts of the result, and the
 * flag is applied last. Nothing is kept between calls.
 */
#include "engine/anim/FigurePose.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

bool Has(std::string_view name, std::string_view part) { return name.find(part) != std::string_view::npos; }

struct Phase {
    float s;  // sine of the loop
    float c;  // cosine of the loop
};

// The shins stay at their default of 0, and the hips move only between 0.416 and 0.424, so the
// figure barely stirs.
FigurePose Stand(Phase p) {
    FigurePose pose;
    pose.hipHeight = 0.42f + 0.004f * p.s;
    pose.frontThigh = 0.03f;
    pose.backThigh = -0.03f;
    pose.frontUpperArm = 0.12f + 0.03f * p.s;
    pose.backUpperArm = -0.08f - 0.03f * p.s;
    pose.headTilt = 0.04f * p.s;
    return pose;
}

// The legs mirror each other and each arm swings against the leg of its own side. Shin angles are
// measured from straight down, not from the thigh, so a shin equal to its thigh means a straight
// leg.
FigurePose Walk(Phase p) {
    FigurePose pose;
    const float swing = 0.5f * p.s;
    pose.frontThigh = swing;
    pose.backThigh = -swing;
    // The knee bends on the leg that swings forward.
    pose.frontShin = swing - 0.45f * std::max(0.0f, p.c);
    // The cosine is positive while the front leg moves forward, so the two knees bend in turn. At
    // phase 0 the front shin is at -0.45 and the back one at 0; at phase 0.25 both legs are
    // straight.
    pose.backShin = -swing - 0.45f * std::max(0.0f, -p.c);
    pose.frontUpperArm = -0.45f * p.s;
    pose.frontForearm = pose.frontUpperArm + 0.35f;
    pose.backUpperArm = 0.45f * p.s;
    pose.backForearm = pose.backUpperArm + 0.35f;
    // The absolute value lifts the hips twice per loop: 0.425 as the legs pass each other, 0.41 at
    // full stride.
    pose.hipHeight = 0.41f + 0.015f * std::abs(p.c);
    pose.lean = 0.06f;
    return pose;
}

// Stopping ignores the phase and holds still; the tuck moves with it.
FigurePose Ski(Phase p, bool stopping) {
    FigurePose pose;
    pose.gear = FigureGear::Skis;
    if (stopping) {
        // Leaning back, knees pressed, skis skidding across.
        pose.hipHeight = 0.34f;
        pose.lean = -0.2f;
        pose.frontThigh = 0.7f;
        pose.frontShin = -0.15f;
        pose.backThigh = 0.5f;
        pose.backShin = -0.3f;
        pose.frontUpperArm = 0.9f;
        pose.frontForearm = 1.3f;
        pose.backUpperArm = 0.6f;
        pose.backForearm = 1.0f;
        pose.headTilt = -0.1f;
        return pose;
    }
    // A tuck that pumps a little with the turns.
    pose.hipHeight = 0.33f + 0.02f * p.s;
    pose.hipShift = -0.04f;
    pose.lean = 0.45f + 0.05f * p.s;
    pose.frontThigh = 0.9f + 0.05f * p.s;
    pose.frontShin = -0.35f;
    pose.backThigh = 0.8f;
    pose.backShin = -0.4f;
    pose.frontUpperArm = 0.8f + 0.2f * p.s;
    pose.frontForearm = 1.2f;
    pose.backUpperArm = 0.6f - 0.2f * p.s;
    pose.backForearm = 1.0f;
    pose.headTilt = -0.2f;
    return pose;
}

// The sway belongs to the riding branch of each choice, so a standing boarder does not move at
// all.
FigurePose Board(Phase p, bool standing) {
    FigurePose pose;
    pose.gear = FigureGear::Board;
    pose.hipHeight = standing ? 0.4f : 0.35f + 0.02f * p.s;
    pose.frontThigh = 0.35f;
    pose.frontShin = standing ? 0.2f : -0.05f;
    pose.backThigh = -0.35f;
    pose.backShin = standing ? -0.2f : 0.05f;
    pose.lean = standing ? 0 : 0.1f * p.s;
    // Arms out for balance.
    pose.frontUpperArm = standing ? 0.2f : 1.3f + 0.15f * p.s;
    pose.frontForearm = standing ? 0.3f : 1.5f;
    pose.backUpperArm = standing ? -0.2f : -1.2f - 0.15f * p.s;
    pose.backForearm = standing ? -0.1f : -1.4f;
    return pose;
}

// Thighs at 1.45 are almost level, a quarter turn being about 1.57. Eat, horse and wheel start
// from this pose and so keep the sitting flag.
FigurePose Sit(Phase p) {
    FigurePose pose;
    pose.sitting = true;
    pose.hipHeight = 0.26f;
    pose.frontThigh = pose.backThigh = 1.45f;
    pose.frontShin = 0.1f;
    pose.backShin = -0.05f;
    pose.frontUpperArm = 0.5f;
    pose.frontForearm = 1.2f;
    pose.backUpperArm = 0.3f;
    pose.backForearm = 1.1f;
    pose.headTilt = 0.03f * p.s;
    return pose;
}

FigurePose Eat(Phase p) {
    FigurePose pose = Sit(p);
    // The spoon goes up to the mouth and back down to the table.
    const float lift = 0.5f + 0.5f * p.s;
    // Lift runs from 0 to 1, taking the upper arm from 0.4 to 0.9 and the forearm from 1.3 to 2.7.
    pose.frontUpperArm = 0.4f + 0.5f * lift;
    pose.frontForearm = 1.3f + 1.4f * lift;
    pose.headTilt = 0.15f * lift;
    return pose;
}

// Replaces the four arm angles on a copy and leaves the rest of the pose alone. The hammer passes
// 1.4 + 1.2 * max(0, s), so its arm moves in the first half of the loop and rests at 1.4 in the
// second.
FigurePose Arms(FigurePose pose, float frontUpper, float frontFore, float backUpper, float backFore) {
    pose.frontUpperArm = frontUpper;
    pose.frontForearm = frontFore;
    pose.backUpperArm = backUpper;
    pose.backForearm = backFore;
    return pose;
}

}  // namespace

FigurePose FigurePose::For(std::string_view animation, float phase) {
    const float turn = 2 * std::numbers::pi_v<float> * phase;
    const Phase p{std::sin(turn), std::cos(turn)};
    FigurePose pose;
    // The first match wins, so longer names must come before the words they contain: skiing_stop
    // before ski, and walk_board and stand_board before board.
    if (Has(animation, "skiing_stop"))
        pose = Ski(p, true);
    else if (Has(animation, "ski"))
        pose = Ski(p, false);
    else if (Has(animation, "walk_board")) {
        pose = Walk(p);
        pose.gear = FigureGear::BoardCarried;
        // The back arm is held still for the board; the front arm keeps the swing of the walk.
        pose.backUpperArm = -0.05f;
        pose.backForearm = 0.3f;
    } else if (Has(animation, "stand_board"))
        pose = Board(p, true);
    else if (Has(animation, "board"))
        pose = Board(p, false);
    else if (Has(animation, "walk"))
        pose = Walk(p);
    else if (Has(animation, "eat"))
        pose = Eat(p);
    else if (Has(animation, "sit"))
        pose = Sit(p);
    else if (Has(animation, "horse")) {
        pose = Sit(p);
        // These lines must follow Sit, which would overwrite them. The hips bob between 0.27 and
        // 0.33.
        pose.hipHeight = 0.3f + 0.03f * p.s;
        pose.lean = 0.12f * p.s;
        pose.frontThigh = pose.backThigh = 0.9f;
        pose.frontShin = pose.backShin = -0.1f;
    } else if (Has(animation, "wheel")) {
        pose = Sit(p);
        pose.gear = FigureGear::Tube;
        pose.hipHeight = 0.2f;
        pose = Arms(pose, 2.6f + 0.25f * p.s, 2.9f, -2.5f - 0.25f * p.s, -2.8f);
    } else if (Has(animation, "put"))
        pose = Arms(Stand(p), 1.0f + 0.25f * p.s, 1.5f + 0.3f * p.s, -0.1f, 0.1f);
    else if (Has(animation, "dress"))
        pose = Arms(Stand(p), 2.3f + 0.5f * p.s, 3.0f, -2.3f + 0.5f * p.s, -3.0f);
    else if (Has(animation, "shout"))
        pose = Arms(Stand(p), 2.6f, 2.9f + 0.4f * p.s, -2.6f, -2.9f - 0.4f * p.s);
    else if (Has(animation, "hammer"))
        pose = Arms(Stand(p), 1.4f + 1.2f * std::max(0.0f, p.s), 1.6f + 1.4f * std::max(0.0f, p.s), -0.1f, 0.1f);
    else if (Has(animation, "play"))
        pose = Arms(Stand(p), 1.1f, 1.5f + 0.2f * p.s, 1.0f, 1.4f - 0.2f * p.s);
    else
        pose = Stand(p);
    // Tested apart from the chain, so a walk with a flag keeps its legs and just the front arm is
    // fixed. Gear holds one value, so the flag replaces whatever was set above.
    if (Has(animation, "_flag")) {
        pose.gear = FigureGear::Flag;
        pose.frontUpperArm = 0.6f;
        pose.frontForearm = 1.6f;
    }
    return pose;
}

}  // namespace eng
