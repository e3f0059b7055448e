/*
 * Draws the mascot back to front from ellipses, bars and one polygon handed to the painter. Sizes
 * are fractions of the height, so the figure scales as a whole. One phase drives both the bob of
 * the head and the swing of the arms, while the body and its buttons stay still. Later shapes
 * cover earlier ones, so the order of the calls is the layering.
 */
#include "engine/anim/SnowmanFigure.h"

#include <cmath>
#include <numbers>

#include "engine/anim/SkeletonData.h"

namespace eng {

void SnowmanFigure::Draw(const FigurePainter& painter, float height, const SkeletonSkinData* skin, Color scarf,
                         bool waving, float phase) {
    const float h = height, a = scarf.a;
    // A phase of 1 is one full turn, so a loop ends in the pose it began with; at 0.25 the bob
    // peaks at 0.015h.
    const float turn = 2 * std::numbers::pi_v<float> * phase;
    const float bob = 0.015f * h * std::sin(turn);
    const float line = 0.012f * h;
    const Color outline{0.13f, 0.17f, 0.25f, 0.9f * a}, snow{0.96f, 0.97f, 1.0f, a}, stick{0.48f, 0.29f, 0.16f, a};
    // The larger dark ellipse goes first and leaves a rim of width `line` around the snow.
    auto ball = [&](Vector2 c, float r) {
        painter.Ellipse(c, {r + line, r * 0.95f + line}, outline);
        painter.Ellipse(c, {r, r * 0.95f}, snow);
    };
    painter.Ellipse({0, 0}, {0.3f * h, 0.05f * h}, {0.1f, 0.15f, 0.3f, 0.22f * a});
    // The body's outline ends at 0.26h - 0.247h - 0.012h = 0.001h, so it rests on the ground.
    const Vector2 body{0, 0.26f * h}, head{0, 0.62f * h + bob};
    // Arms behind the body, swinging when it waves.
    const float wave = waving ? 0.5f * std::sin(2 * turn) : 0.1f * std::sin(turn);
    const Vector2 shoulderL{-0.18f * h, 0.38f * h + bob}, shoulderR{0.18f * h, 0.38f * h + bob};
    // The wave is added on the left and subtracted on the right, so one hand rises as the other
    // falls.
    painter.Bar(shoulderL, {shoulderL.x - 0.22f * h, shoulderL.y + (0.12f + wave) * h}, 0.025f * h, stick);
    painter.Bar(shoulderR, {shoulderR.x + 0.22f * h, shoulderR.y + (0.12f - wave) * h}, 0.025f * h, stick);
    ball(body, 0.26f * h);
    ball(head, 0.17f * h);
    for (int i = 0; i < 3; ++i) painter.Ellipse({0, (0.16f + 0.09f * i) * h}, {0.02f * h, 0.02f * h}, outline);
    painter.Ellipse({-0.06f * h, head.y + 0.03f * h}, {0.02f * h, 0.025f * h}, outline);
    painter.Ellipse({0.06f * h, head.y + 0.03f * h}, {0.02f * h, 0.025f * h}, outline);
    const Vector2 nose[3] = {{0, head.y - 0.005f * h}, {0.13f * h, head.y - 0.03f * h}, {0, head.y - 0.05f * h}};
    painter.Polygon(nose, 3, {0.95f, 0.55f, 0.24f, a});
    painter.Bar({-0.16f * h, head.y - 0.14f * h}, {0.16f * h, head.y - 0.14f * h}, 0.06f * h, scarf);
    painter.Bar({0.08f * h, head.y - 0.14f * h}, {0.12f * h, head.y - 0.3f * h}, 0.05f * h, scarf);
    // Without a skin the name is empty and no hat is drawn.
    const std::string hat = skin ? skin->hat : std::string();
    const Color hatColor = skin ? SkeletonData::ColorOf(skin->hatColor, outline) : outline;
    if (hat == "tophat") {
        painter.Bar({-0.16f * h, head.y + 0.14f * h}, {0.16f * h, head.y + 0.14f * h}, 0.03f * h, hatColor);
        painter.Bar({0, head.y + 0.14f * h}, {0, head.y + 0.3f * h}, 0.2f * h, hatColor);
    } else if (hat == "beanie") {
        painter.Ellipse({0, head.y + 0.11f * h}, {0.15f * h, 0.09f * h}, hatColor);
        painter.Ellipse({0, head.y + 0.21f * h}, {0.04f * h, 0.04f * h}, snow);
    }
}

}  // namespace eng
