/*
 * Draws a bird from ellipses, polygons and bars in a single call, keeping no state. All sizes are
 * fractions of the height, so the figure scales as a whole, and each colour takes its alpha from
 * the feathers, so it fades as a whole. Phase drives one sine, which moves the wing in flight and
 * the head on the ground.
 */
#include "engine/anim/BirdFigure.h"

#include <cmath>
#include <numbers>

namespace eng {

void BirdFigure::Draw(const FigurePainter& painter, float height, Color feathers, bool flying, float phase) {
    const float h = height;
    // One unit of phase is three wing beats in flight but one peck on the ground.
    const float beat = std::sin(2 * std::numbers::pi_v<float> * phase * (flying ? 3.0f : 1.0f));
    const Color outline{0.13f, 0.17f, 0.25f, 0.9f * feathers.a};
    const Color belly{0.97f, 0.95f, 0.9f, feathers.a};
    const Color dark{feathers.r * 0.7f, feathers.g * 0.7f, feathers.b * 0.7f, feathers.a};
    const float lift = flying ? 0.5f * h : 0;
    // Stays at the origin while lift raises the body half the height above it.
    if (flying) painter.Ellipse({0, 0}, {0.3f * h, 0.06f * h}, {0.1f, 0.15f, 0.3f, 0.15f * feathers.a});
    const Vector2 body{0, 0.35f * h + lift};
    // Only the positive half of the sine lowers the head, so the bird stands upright for the other
    // half. At phase 0.25 the head drops by 0.18 h, from 0.62 h to 0.44 h.
    const float peck = flying ? 0 : std::max(0.0f, beat) * 0.18f * h;
    const Vector2 head{0.32f * h, 0.62f * h + lift - peck};
    // Tail, body, head, beak, eye, then the near wing over the body.
    const Vector2 tail[3] = {{-0.3f * h, body.y + 0.05f * h}, {-0.62f * h, body.y + 0.2f * h},
                             {-0.6f * h, body.y - 0.04f * h}};
    painter.Polygon(tail, 3, dark);
    // Drawn slightly larger and before the feathers, so a rim of 0.015 h remains visible around
    // them.
    painter.Ellipse(body, {0.4f * h + 0.015f * h, 0.27f * h + 0.015f * h}, outline);
    painter.Ellipse(body, {0.4f * h, 0.27f * h}, feathers);
    painter.Ellipse({body.x + 0.05f * h, body.y - 0.08f * h}, {0.26f * h, 0.15f * h}, belly);
    painter.Ellipse(head, {0.2f * h + 0.015f * h, 0.2f * h + 0.015f * h}, outline);
    painter.Ellipse(head, {0.2f * h, 0.2f * h}, feathers);
    const Vector2 beak[3] = {{head.x + 0.16f * h, head.y + 0.05f * h}, {head.x + 0.36f * h, head.y - 0.02f * h},
                             {head.x + 0.16f * h, head.y - 0.07f * h}};
    painter.Polygon(beak, 3, {0.98f, 0.7f, 0.2f, feathers.a});
    painter.Ellipse({head.x + 0.07f * h, head.y + 0.05f * h}, {0.04f * h, 0.05f * h}, outline);
    // In flight the wing tip swings between 0.46 h above the root and 0.62 h below it; on the
    // ground it rests 0.016 h above.
    const float wing = flying ? 0.45f * beat : 0.08f;
    const Vector2 root{body.x - 0.05f * h, body.y + 0.08f * h};
    const Vector2 wingShape[3] = {{root.x - 0.15f * h, root.y}, {root.x + 0.12f * h, root.y},
                                  {root.x - 0.3f * h, root.y + wing * h * 1.2f - 0.08f * h}};
    painter.Polygon(wingShape, 3, dark);
    if (!flying) {
        // The legs reach from just inside the body, at 0.09 h, down to the origin; in flight they
        // are left out.
        painter.Bar({0.02f * h, body.y - 0.26f * h}, {0.02f * h, 0}, 0.04f * h, {0.98f, 0.7f, 0.2f, feathers.a});
        painter.Bar({-0.1f * h, body.y - 0.26f * h}, {-0.1f * h, 0}, 0.04f * h, {0.98f, 0.7f, 0.2f, feathers.a});
    }
}

}  // namespace eng
