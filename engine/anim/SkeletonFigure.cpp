#include "engine/anim/SkeletonFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

namespace eng {
namespace {

constexpr int kEllipseSegments = 20;

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace

void SkeletonFigure::Draw(const RenderContext& context, const Transform& transform, const SkeletonData& data,
                          const SkeletonMesh& mesh, float unit) {
    const float w = data.width * unit, h = data.height * unit;
    const Color skin = data.SkinColor(mesh.skin.empty() ? data.defaultSkin : mesh.skin);
    const SkeletonAnimationData* animation = data.FindAnimation(mesh.animation);
    const float phase = animation && animation->duration > 0 ? mesh.time / animation->duration : 0.0f;
    const float sway = std::sin(2 * std::numbers::pi_v<float> * phase);
    const float bob = 0.03f * h * sway;
    const float stride = 0.1f * w * sway;

    Ellipse(context, transform, {0, 0}, {0.55f * w, 0.06f * h}, {0, 0, 0, 0.25f * skin.a});
    const Color legs = Shade(skin, 0.55f);
    const float hip = 0.4f * h + bob;
    Quad(context, transform, {{-0.3f * w + stride, 0}, {-0.08f * w + stride, 0}, {-0.05f * w, hip}, {-0.3f * w, hip}},
         legs);
    Quad(context, transform, {{0.08f * w - stride, 0}, {0.3f * w - stride, 0}, {0.3f * w, hip}, {0.05f * w, hip}},
         legs);
    Ellipse(context, transform, {0, 0.52f * h + bob}, {0.5f * w, 0.24f * h}, skin);
    const float head = std::min(0.16f * h, 0.42f * w);
    Ellipse(context, transform, {0, 0.84f * h + bob}, {head, head}, Shade(skin, 1.1f));

    const Vector2 feet = context.ToScreen(transform, {0, 0});
    const Vector2 top = context.ToScreen(transform, {0, h});
    const float screenHeight = std::abs(top.y - feet.y);
    const int pixels = static_cast<int>(std::clamp(screenHeight * 0.13f, 8.0f, 28.0f));
    const std::string& text = mesh.animation.empty() ? data.name : mesh.animation;
    Label(context, text, {feet.x, feet.y - static_cast<float>(pixels)}, pixels);
}

void SkeletonFigure::Ellipse(const RenderContext& context, const Transform& transform, Vector2 centre, Vector2 radii,
                             Color color) {
    std::vector<Vertex> vertices{{context.ToScreen(transform, centre), color, {}}};
    std::vector<int> indices;
    for (int i = 0; i < kEllipseSegments; ++i) {
        const float a = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / kEllipseSegments;
        const Vector2 local{centre.x + radii.x * std::cos(a), centre.y + radii.y * std::sin(a)};
        vertices.push_back({context.ToScreen(transform, local), color, {}});
        indices.insert(indices.end(), {0, i + 1, (i + 1) % kEllipseSegments + 1});
    }
    context.backend().DrawGeometry(nullptr, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                   static_cast<int>(indices.size()));
}

void SkeletonFigure::Quad(const RenderContext& context, const Transform& transform, const Vector2 (&corners)[4],
                          Color color) {
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {context.ToScreen(transform, corners[i]), color, {}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    context.backend().DrawGeometry(nullptr, vertices, 4, indices, 6);
}

void SkeletonFigure::Label(const RenderContext& context, const std::string& text, Vector2 centre, int pixels) {
    if (text.empty()) return;
    const Vector2 size = context.backend().MeasureText(text, pixels);
    const Vector2 half = size * 0.5f;
    const float pad = static_cast<float>(pixels) * 0.25f;
    const Color plate{1, 1, 1, 0.8f}, ink{0.1f, 0.12f, 0.18f, 1};
    const Vector2 lo{centre.x - half.x, centre.y - half.y}, hi{centre.x + half.x, centre.y + half.y};
    const Vertex back[4] = {{{lo.x - pad, lo.y}, plate, {}},
                            {{hi.x + pad, lo.y}, plate, {}},
                            {{hi.x + pad, hi.y}, plate, {}},
                            {{lo.x - pad, hi.y}, plate, {}}};
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    context.backend().DrawGeometry(nullptr, back, 4, indices, 6);
    const Vertex quad[4] = {{lo, ink, {}}, {{hi.x, lo.y}, ink, {}}, {hi, ink, {}}, {{lo.x, hi.y}, ink, {}}};
    context.backend().DrawText(text, pixels, quad);
}

}  // namespace eng
