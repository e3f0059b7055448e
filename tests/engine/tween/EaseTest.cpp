/*
 * Pins the shape of the easing curves: exact ends for each of them, then sample points inside. The
 * ends are compared without tolerance, so that a finished tween lands exactly on its target.
 */
#include <gtest/gtest.h>

#include "engine/tween/Ease.h"

namespace {

using eng::Ease;

TEST(Ease, EveryCurveRunsFromZeroToOne) {
    // Walks the enum by number, so the enumerators must stay contiguous between Unset and Flash.
    for (int e = static_cast<int>(Ease::Unset); e <= static_cast<int>(Ease::Flash); ++e) {
        SCOPED_TRACE(e);
        EXPECT_EQ(eng::EvaluateEase(static_cast<Ease>(e), 0.f), 0.f);
        EXPECT_EQ(eng::EvaluateEase(static_cast<Ease>(e), 1.f), 1.f);
    }
    // Fails when an ease is added before Flash, a reminder to extend the table below as well.
    EXPECT_EQ(static_cast<int>(Ease::Flash), 32);
}

TEST(Ease, PointsOfEachCurve) {
    struct Case {
        Ease ease;
        float t, expected;
    };
    // The values can be cross-checked. In and Out mirror each other, so their values at 0.5 add up
    // to 1: InBack -0.0876975 and OutBack 1.0876975. For most families InOut at 0.25 is half of In
    // at 0.5: InQuad 0.25, InOutQuad 0.125; Elastic and Back differ. Flash fits 1 - (1 - t)^8,
    // which gives 0.996094 at 0.5.
    const Case cases[] = {
        {Ease::Unset, 0.3f, 0.3f},           {Ease::Linear, 0.5f, 0.5f},
        {Ease::InSine, 0.5f, 0.292893f},     {Ease::OutSine, 0.5f, 0.707107f},
        {Ease::InOutSine, 0.25f, 0.146447f}, {Ease::InQuad, 0.5f, 0.25f},
        {Ease::OutQuad, 0.5f, 0.75f},        {Ease::InOutQuad, 0.25f, 0.125f},
        {Ease::InCubic, 0.5f, 0.125f},       {Ease::OutCubic, 0.5f, 0.875f},
        {Ease::InOutCubic, 0.75f, 0.9375f},  {Ease::InQuart, 0.5f, 0.0625f},
        {Ease::OutQuart, 0.5f, 0.9375f},     {Ease::InOutQuart, 0.25f, 0.03125f},
        {Ease::InQuint, 0.5f, 0.03125f},     {Ease::OutQuint, 0.5f, 0.96875f},
        {Ease::InOutQuint, 0.75f, 0.984375f}, {Ease::InExpo, 0.5f, 0.03125f},
        {Ease::OutExpo, 0.5f, 0.96875f},     {Ease::InOutExpo, 0.25f, 0.015625f},
        {Ease::InCirc, 0.5f, 0.133975f},     {Ease::OutCirc, 0.5f, 0.866025f},
        {Ease::InOutCirc, 0.25f, 0.0669873f}, {Ease::InElastic, 0.5f, -0.015625f},
        {Ease::OutElastic, 0.5f, 1.015625f}, {Ease::InOutElastic, 0.25f, 0.0119694f},
        {Ease::InBack, 0.5f, -0.0876975f},   {Ease::OutBack, 0.5f, 1.0876975f},
        {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::InBounce, 0.5f, 0.234375f},
        {Ease::OutBounce, 0.5f, 0.765625f},  {Ease::InOutBounce, 0.25f, 0.1171875f},
        {Ease::Flash, 0.25f, 0.899887f},     {Ease::Flash, 0.5f, 0.996094f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.ease));
        EXPECT_NEAR(eng::EvaluateEase(c.ease, c.t), c.expected, 1e-5f);
    }
}

}  // namespace
