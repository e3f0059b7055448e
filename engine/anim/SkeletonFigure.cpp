#include "engine/anim/SkeletonFigure.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/anim/BirdFigure.h"
#include "engine/anim/FigurePainter.h"
#include "engine/anim/FlagFigure.h"
#include "engine/anim/PersonFigure.h"
#include "engine/anim/SnowmanFigure.h"
#include "engine/anim/SpriteFigure.h"

namespace eng {
namespace {

Color Shade(Color c, float factor) {
    return {c.r * factor, c.g * factor, c.b * factor, c.a};
}

}  // namespace

void SkeletonFigure::Draw(const RenderContext& context, const Transform& transform, const SkeletonData& data,
                          const SkeletonMesh& mesh, float unit) {
    const float w = data.width * unit, h = data.height * unit;
    // A mesh without a skin name is drawn in the default skin.
    const std::string& skinName = mesh.skin.empty() ? data.defaultSkin : mesh.skin;
    const Color skin = data.SkinColor(skinName);
    const SkeletonAnimationData* animation = data.FindAnimation(mesh.animation);
    // The share of the animation played: 0.5 s into 2 s gives 0.25. An unknown animation or a zero
    // length gives 0, which also avoids dividing by zero.
    const float phase = animation && animation->duration > 0 ? mesh.time / animation->duration : 0.0f;
    const FigurePainter painter(context, transform);
    if (data.figure == "person") {
        PersonFigure::Draw(painter, h, data.FindSkin(skinName), skin, FigurePose::For(mesh.animation, phase));
    } else if (data.figure == "bird") {
        BirdFigure::Draw(painter, h, skin, mesh.animation == "1" || mesh.animation == "2", phase);
    } else if (data.figure == "snowman") {
        SnowmanFigure::Draw(painter, h, data.FindSkin(skinName), skin, mesh.animation != "1", phase);
    } else if (data.figure == "flag") {
        // The picture is looked up inside the condition so that a sprite figure without one falls
        // on to the plain figure.
        FlagFigure::Draw(painter, w, h, skin, phase);
    } else if (const Sprite* picture = data.figure == "sprite" ? Picture(data, skinName, animation) : nullptr) {
        SpriteFigure::Draw(painter, w, h, *picture, animation, phase, skin.a);
    } else {
        DrawPlain(context, painter, data, mesh, skin, phase, unit);
    }
}

const Sprite* SkeletonFigure::Picture(const SkeletonData& data, const std::string& skinName,
                                     const SkeletonAnimationData* animation) {
    const SkeletonSkinData* skin = data.FindSkin(skinName);
    // The animation's picture comes before the skin's, and the skin's before the skeleton's. The
    // placeholder check follows the choice, so an animation whose picture is a placeholder gives
    // null instead of trying the skin's.
    const Sprite* picture = animation && animation->image ? animation->image.get()
                            : skin && skin->image       ? skin->image.get()
                                                        : data.image.get();
    return picture && !picture->IsPlaceholder() ? picture : nullptr;
}

void SkeletonFigure::DrawPlain(const RenderContext& context, const FigurePainter& painter, const SkeletonData& data,
                               const SkeletonMesh& mesh, Color skin, float phase, float unit) {
    const float w = data.width * unit, h = data.height * unit;
    // One full swing per loop: 0 at phase 0, 1 at 0.25, -1 at 0.75, and back to 0 at the end, so a
    // loop joins without a jump.
    const float sway = std::sin(2 * std::numbers::pi_v<float> * phase);
    const float bob = 0.03f * h * sway;
    const float stride = 0.1f * w * sway;

    painter.Ellipse({0, 0}, {0.55f * w, 0.06f * h}, {0, 0, 0, 0.25f * skin.a});
    const Color legs = Shade(skin, 0.55f);
    const float hip = 0.4f * h + bob;
    // The feet slide in opposite directions while the hips keep their x, which makes a step; only
    // the hip edge follows the bob, so the feet stay on the ground.
    painter.Quad({-0.3f * w + stride, 0}, {-0.08f * w + stride, 0}, {-0.05f * w, hip}, {-0.3f * w, hip}, legs);
    painter.Quad({0.08f * w - stride, 0}, {0.3f * w - stride, 0}, {0.3f * w, hip}, {0.05f * w, hip}, legs);
    painter.Ellipse({0, 0.52f * h + bob}, {0.5f * w, 0.24f * h}, skin);
    // The width limits the head on narrow figures: 0.6 by 1.2 gives min(0.192, 0.252) = 0.192.
    const float head = std::min(0.16f * h, 0.42f * w);
    painter.Ellipse({0, 0.84f * h + bob}, {head, head}, Shade(skin, 1.1f));

    const Vector2 feet = context.ToScreen(painter.transform(), {0, 0});
    const Vector2 top = context.ToScreen(painter.transform(), {0, h});
    const float screenHeight = std::abs(top.y - feet.y);
    // Text size follows the figure's height on screen within readable limits: 100 pixels high
    // gives 13, 50 gives 6.5 raised to 8, and 300 gives 39 cut to 28.
    const int pixels = static_cast<int>(std::clamp(screenHeight * 0.13f, 8.0f, 28.0f));
    // The setup pose has no animation name, so the skeleton's own name is shown.
    const std::string& text = mesh.animation.empty() ? data.name : mesh.animation;
    Label(context, text, {feet.x, feet.y - static_cast<float>(pixels)}, pixels);
}

void SkeletonFigure::Label(const RenderContext& context, const std::string& text, Vector2 centre, int pixels) {
    if (text.empty()) return;
    const Vector2 size = context.backend().MeasureText(text, pixels);
    const Vector2 half = size * 0.5f;
    // Padding widens the plate at the left and right only; its height is that of the text.
    const float pad = static_cast<float>(pixels) * 0.25f;
    const Color plate{1, 1, 1, 0.8f}, ink{0.1f, 0.12f, 0.18f, 1};
    const Vector2 lo{centre.x - half.x, centre.y - half.y}, hi{centre.x + half.x, centre.y + half.y};
    const Vertex back[4] = {{{lo.x - pad, lo.y}, plate, {}},
                            {{hi.x + pad, lo.y}, plate, {}},
                            {{hi.x + pad, hi.y}, plate, {}},
                            {{lo.x - pad, hi.y}, plate, {}}};
    // Two triangles sharing the diagonal from corner 0 to corner 2.
    const int indices[6] = {0, 1, 2, 0, 2, 3};
    // The plate goes first so that the text lies on top of it.
    context.backend().DrawGeometry(nullptr, back, 4, indices, 6);
    const Vertex quad[4] = {{lo, ink, {}}, {{hi.x, lo.y}, ink, {}}, {hi, ink, {}}, {{lo.x, hi.y}, ink, {}}};
    context.backend().DrawText(text, pixels, quad);
}

}  // namespace eng
