/*
 * Paints a flag from back to front: ground shadow, pole, knob, then the cloth over them. Sizes are
 * fractions of the given width and height, and the cloth's alpha fades the other parts too. One
 * unit of phase is one full wave, so the motion repeats without a jump.
 */
#include "engine/anim/FlagFigure.h"

#include <cmath>
#include <numbers>

namespace eng {

void FlagFigure::Draw(const FigurePainter& painter, float width, float height, Color cloth, float phase) {
    const float w = width, h = height;
    const Color outline{0.13f, 0.17f, 0.25f, 0.9f * cloth.a};
    const Color light{std::min(1.0f, cloth.r * 1.25f), std::min(1.0f, cloth.g * 1.25f),
                      std::min(1.0f, cloth.b * 1.25f), cloth.a};
    painter.Ellipse({0, 0}, {0.35f * w, 0.04f * h}, {0.1f, 0.15f, 0.3f, 0.2f * cloth.a});
    const float poleX = -0.4f * w;
    // The outline is a wider bar under the pole, showing 0.01 of the width on either side.
    painter.Bar({poleX, 0}, {poleX, h}, 0.07f * w + 0.02f * w, outline);
    painter.Bar({poleX, 0}, {poleX, h}, 0.07f * w, {0.92f, 0.92f, 0.95f, cloth.a});
    painter.Ellipse({poleX, h}, {0.06f * w, 0.06f * w}, {0.98f, 0.78f, 0.25f, cloth.a});
    // The cloth in four strips, each raised by the wave where it starts and ends.
    constexpr int kStrips = 4;
    const float top = 0.96f * h, depth = 0.34f * h, length = 0.95f * w;
    const float turn = 2 * std::numbers::pi_v<float>;
    for (int i = 0; i < kStrips; ++i) {
        const float a = static_cast<float>(i) / kStrips, b = static_cast<float>(i + 1) / kStrips;
        // The wave grows with the distance from the pole and is zero there, keeping the cloth
        // attached. Neighbouring strips share an edge: strip 0 ends at 0.25, where strip 1 starts.
        const float wa = 0.05f * h * a * std::sin(turn * (phase - a)), wb = 0.05f * h * b * std::sin(turn * (phase - b));
        const Vector2 q[4] = {{poleX + a * length, top + wa},
                              {poleX + b * length, top + wb},
                              {poleX + b * length, top - depth * (1 - 0.15f * b) + wb},
                              {poleX + a * length, top - depth * (1 - 0.15f * a) + wa}};
        painter.Polygon(q, 4, i % 2 == 0 ? cloth : light);
    }
}

}  // namespace eng
