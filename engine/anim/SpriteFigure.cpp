/*
 * Draws a picture as one textured quad whose corners are moved by the animation. The corners are
 * worked out in local units first, then mapped to the screen and paired with the picture's texture
 * coordinates. Corner order ties these steps together: positions, coordinates and triangle indices
 * must agree on it.
 */
#include "engine/anim/SpriteFigure.h"

#include <cmath>
#include <numbers>

namespace eng {
namespace {

constexpr float kTurn = 2 * std::numbers::pi_v<float>;

// Turns counter-clockwise for positive radians, with y pointing up.
Vector2 Rotate(Vector2 p, Vector2 pivot, float radians) {
    const float c = std::cos(radians), s = std::sin(radians);
    const Vector2 d{p.x - pivot.x, p.y - pivot.y};
    return {pivot.x + d.x * c - d.y * s, pivot.y + d.x * s + d.y * c};
}

}  // namespace

void SpriteFigure::Corners(Vector2 (&corners)[4], float width, float height, const SkeletonAnimationData* animation,
                           float phase) {
    const float hw = 0.5f * width;
    corners[0] = {-hw, 0};
    corners[1] = {hw, 0};
    corners[2] = {hw, height};
    corners[3] = {-hw, height};
    // Without an animation the picture keeps its resting rectangle.
    if (!animation) return;
    const std::string& motion = animation->motion;
    const float wave = std::sin(kTurn * phase);
    Vector2 offset{0, 0};
    float angle = 0, scale = 1;
    // The default pivot is the middle of the bottom edge, so rocking and pulsing keep the
    // picture's foot in place.
    Vector2 pivot{0, 0};
    if (motion == "bob") {
        offset.y = (animation->amount > 0 ? animation->amount : 0.04f) * height * wave;
    } else if (motion == "rock") {
        // The amount is in degrees: the default 8 gives about 0.14 radians at phase 0.25, where
        // the wave is 1. A negative amount is kept and rocks the other way first.
        angle = (animation->amount != 0 ? animation->amount : 8.0f) * wave * std::numbers::pi_v<float> / 180;
    } else if (motion == "spin") {
        // Negative is clockwise, so phase 0.25 is a quarter turn to the right about the centre.
        angle = -kTurn * phase;
        pivot = {0, 0.5f * height};
    } else if (motion == "pulse") {
        scale = 1 + (animation->amount > 0 ? animation->amount : 0.06f) * wave;
    } else if (motion == "drift") {
        offset.y = (animation->amount > 0 ? animation->amount : 0.05f) * height * wave;
        angle = 0.05f * std::cos(kTurn * phase);
        pivot = {0, 0.5f * height};
    }
    // Scaling and turning are relative to the pivot, so the offset comes last; added earlier, it
    // would be scaled or turned too.
    for (Vector2& corner : corners) {
        corner = {pivot.x + (corner.x - pivot.x) * scale, pivot.y + (corner.y - pivot.y) * scale};
        if (angle != 0) corner = Rotate(corner, pivot, angle);
        corner = {corner.x + offset.x, corner.y + offset.y};
    }
}

void SpriteFigure::Draw(const FigurePainter& painter, float width, float height, const Sprite& picture,
                        const SkeletonAnimationData* animation, float phase, float alpha) {
    Vector2 corners[4];
    Corners(corners, width, height, animation, phase);
    const Sprite::Uv uv = picture.TextureUv();
    const Vector2 uvs[4] = {{uv.u0, uv.vBottom}, {uv.u1, uv.vBottom}, {uv.u1, uv.vTop}, {uv.u0, uv.vTop}};
    const Color color{1, 1, 1, alpha};
    const RenderContext::ScreenMap toScreen = painter.context().MapToScreen(painter.transform());
    const Vertex vertices[4] = {{toScreen(corners[0]), color, uvs[0]},
                                {toScreen(corners[1]), color, uvs[1]},
                                {toScreen(corners[2]), color, uvs[2]},
                                {toScreen(corners[3]), color, uvs[3]}};
    // Two triangles share the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    painter.context().backend().DrawGeometry(picture.texture.get(), vertices, 4, indices, 6);
}

}  // namespace eng
