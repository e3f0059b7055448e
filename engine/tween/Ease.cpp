/*
 * Maps a fraction of time to an eased value through closed formulas, keeping no state.
 * EvaluateEase settles both ends itself and passes what lies between to Curve, which picks the
 * formula. Many Out curves are the In curve turned round, 1 - in(1 - t), and many InOut curves
 * join two half-size copies of it.
 */
#include "engine/tween/Ease.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Four arcs of one parabola, each shifted so that neighbours meet at 1. The first ends at t = 1 /
// 2.75, where 7.5625 * t * t is 1; the second dips to 0.75 at t = 1.5 / 2.75.
float OutBounce(float t) {
    constexpr float n = 7.5625f, d = 2.75f;
    if (t < 1 / d) return n * t * t;
    if (t < 2 / d) { t -= 1.5f / d; return n * t * t + 0.75f; }
    if (t < 2.5f / d) { t -= 2.25f / d; return n * t * t + 0.9375f; }
    t -= 2.625f / d;
    return n * t * t + 0.984375f;
}

float InElastic(float t, float period) {
    // A quarter period of shift puts the sine at its peak at t = 1, so the curve arrives at 1.
    float s = period / 4;
    return -std::pow(2.f, 10 * (t - 1)) * std::sin((t - 1 - s) * 2 * kPi / period);
}

float OutElastic(float t, float period) {
    float s = period / 4;
    return std::pow(2.f, -10 * t) * std::sin((t - s) * 2 * kPi / period) + 1;
}

// Runs an In curve on the first half and its mirror on the second.
template <class In>
float InOut(float t, In in) {
    // The halves meet at 0.5 because in(1) is 1. With a square curve, 0.25 gives 0.125 and 0.75
    // gives 0.875.
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

float Power(float t, int n) { return std::pow(t, static_cast<float>(n)); }
float OutPower(float t, int n) { return 1 - std::pow(1 - t, static_cast<float>(n)); }

// Negative while t is below s / (s + 1), about 0.63 for the default overshoot, with a dip of about
// 0.1.
float InBack(float t, float s) { return t * t * ((s + 1) * t - s); }
float InExpo(float t) { return std::pow(2.f, 10 * (t - 1)); }
float InCirc(float t) { return 1 - std::sqrt(1 - t * t); }

float Curve(Ease ease, float t) {
    switch (ease) {
        case Ease::Unset:
        case Ease::Linear: return t;
        case Ease::InSine: return 1 - std::cos(t * kPi / 2);
        case Ease::OutSine: return std::sin(t * kPi / 2);
        case Ease::InOutSine: return (1 - std::cos(kPi * t)) / 2;
        case Ease::InQuad: return Power(t, 2);
        case Ease::OutQuad: return OutPower(t, 2);
        case Ease::InOutQuad: return InOut(t, [](float x) { return Power(x, 2); });
        case Ease::InCubic: return Power(t, 3);
        case Ease::OutCubic: return OutPower(t, 3);
        case Ease::InOutCubic: return InOut(t, [](float x) { return Power(x, 3); });
        case Ease::InQuart: return Power(t, 4);
        case Ease::OutQuart: return OutPower(t, 4);
        case Ease::InOutQuart: return InOut(t, [](float x) { return Power(x, 4); });
        case Ease::InQuint: return Power(t, 5);
        case Ease::OutQuint: return OutPower(t, 5);
        case Ease::InOutQuint: return InOut(t, [](float x) { return Power(x, 5); });
        case Ease::InExpo: return InExpo(t);
        case Ease::OutExpo: return 1 - InExpo(1 - t);
        case Ease::InOutExpo: return InOut(t, InExpo);
        case Ease::InCirc: return InCirc(t);
        case Ease::OutCirc: return 1 - InCirc(1 - t);
        case Ease::InOutCirc: return InOut(t, InCirc);
        case Ease::InElastic: return InElastic(t, 0.3f);
        case Ease::OutElastic: return OutElastic(t, 0.3f);
        case Ease::InOutElastic: return InOut(t, [](float x) { return InElastic(x, 0.45f); });
        case Ease::InBack: return InBack(t, kBackOvershoot);
        case Ease::OutBack: return 1 - InBack(1 - t, kBackOvershoot);
        // InOut halves the dip, so the larger overshoot brings it back to about 0.1.
        case Ease::InOutBack: return InOut(t, [](float x) { return InBack(x, kBackOvershoot * 1.525f); });
        case Ease::InBounce: return 1 - OutBounce(1 - t);
        case Ease::OutBounce: return OutBounce(t);
        case Ease::InOutBounce: return InOut(t, [](float x) { return 1 - OutBounce(1 - x); });
        case Ease::Flash: return OutPower(t, 8);
    }
    // Reached by a number outside the enum, which then runs as Linear.
    return t;
}

}  // namespace

float EvaluateEase(Ease ease, float t) {
    // The ends are set here because some formulas miss them: InExpo gives about 0.001 at 0. This
    // also keeps InCirc's square root away from negative numbers.
    if (t <= 0) return 0;
    if (t >= 1) return 1;
    return Curve(ease, t);
}

}  // namespace eng
