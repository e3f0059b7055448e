/*
 * Draws a sprite or a plain rectangle as a quad, a nine-slice, a partial fill or a placeholder
 * box. Paint first asks LookNow for the texture and colour and DrawRect for the area, then hands
 * both to the routine for the image type. Geometry is built in the rectangle's local units and
 * passed to the painter with the transform. Fill meshes share one static set of buffers, and the
 * mask texture is held by the image while a look points to it.
 */
#include "engine/ui/Image.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/render/SpriteMesh.h"
#include "engine/ui/AlphaMask.h"
#include "engine/ui/UiPainter.h"

namespace eng {
namespace {

constexpr float kUiPixelsPerUnit = 100;
constexpr float kPi = 3.14159265f;

// The sprite's part of its texture in fractions of 0 to 1, or the whole range without a texture.
Rect SpriteUv(const Sprite& s) {
    if (!s.texture) return {0, 0, 1, 1};
    float w = static_cast<float>(s.texture->Width()), h = static_cast<float>(s.texture->Height());
    return {s.rect.x / w, s.rect.y / h, s.rect.width / w, s.rect.height / h};
}

// A point of the rectangle given in fractions (0..1) of it, and the matching texture coordinate (v down).
Vector2 At(const Rect& r, Vector2 f) { return {r.x + r.width * f.x, r.y + r.height * f.y}; }
Vector2 UvAt(const Rect& uv, Vector2 f) { return {uv.x + uv.width * f.x, 1 - (uv.y + uv.height * f.y)}; }

// Where a ray from the centre of the unit square at this angle leaves it, in fractions of the square.
Vector2 Edge(float radians) {
    float c = std::cos(radians), s = std::sin(radians);
    float m = std::max(std::abs(c), std::abs(s));
    return {0.5f + 0.5f * c / m, 0.5f + 0.5f * s / m};
}

// The filled part of a radial fill as a fan of fractions of the rectangle: the centre, then the rim.
void RadialFan(std::vector<Vector2>& fan, int origin, float amount, bool clockwise) {
    static constexpr float kStart[4] = {-kPi / 2, 0, kPi / 2, kPi};
    float start = kStart[std::clamp(origin, 0, 3)];
    float sweep = 2 * kPi * std::clamp(amount, 0.0f, 1.0f) * (clockwise ? -1.0f : 1.0f);
    fan.assign({{0.5f, 0.5f}, Edge(start)});
    // Corners lie at odd multiples of 45 degrees; each one passed is a vertex of the rim.
    float step = kPi / 2, dir = clockwise ? -1.0f : 1.0f;
    // Picks the first corner strictly beyond the start in the direction of travel. From the bottom
    // (-90 degrees) that is -45 degrees counter-clockwise and -135 clockwise.
    float k = dir > 0 ? std::floor((start - kPi / 4) / step) + 1 : std::ceil((start - kPi / 4) / step) - 1;
    for (float corner = kPi / 4 + k * step; (corner - start) * dir < std::abs(sweep); corner += dir * step)
        fan.push_back(Edge(corner));
    fan.push_back(Edge(start + sweep));
}

// The buffers a filled image's mesh is built in, reused from one to the next (drawing is on the main thread only).
struct FillScratch {
    std::vector<Vector2> fractions, local, uvs;
    std::vector<int> indices;
};

FillScratch& Fill() {
    static FillScratch scratch;
    return scratch;
}

}  // namespace

// Resolves what to draw with now, since the material's properties and the sprite may change
// between frames. The returned texture is a raw pointer, so it must not outlive the sprite's
// texture or silhouette_.
Image::Look Image::LookNow() const {
    Look look{sprite && sprite->texture ? sprite->texture.get() : nullptr, color, sprite && sprite->IsPlaceholder()};
    const Material* custom = customMaterial();
    if (custom && (custom->shaderName() == "ImgSolidColor" || custom->shaderName() == "ImgFocusMask")) {
        const Material& m = *custom;
        if (look.texture) {
            // Stored in the member because the look keeps only a raw pointer, which has to stay
            // valid until painting is done.
            silhouette_ = AlphaMask::Of(*look.texture);
            look.texture = silhouette_.get();
        }
        // Cleared so that Paint doesn't take the placeholder box route, which ignores the look's
        // colour.
        look.placeholder = false;
        if (m.shaderName() == "ImgSolidColor") {
            look.color = m.GetColor("_MainColor", color);
        } else {
            look.color = m.GetColor("_MaskColor", Color::black());
            look.color.a = m.GetFloat("_Transparency", 1);
        }
    } else if (look.placeholder) {
        // Reaches the screen through filled images; the placeholder box takes its colour from the
        // component instead.
        Color t = sprite->tint;
        look.color = {t.r * color.r, t.g * color.g, t.b * color.b, t.a * color.a};
    }
    return look;
}

// Fits the sprite's aspect inside the rectangle, centred. A 200 x 100 sprite in a 100 x 100
// rectangle is limited by the width and becomes 100 x 50, with 25 left free above and below.
// Sliced images keep the full rectangle, and the height tests avoid dividing by zero.
Rect Image::DrawRect() const {
    RectTransform* rt = rectTransform();
    Rect r = rt ? rt->rect() : Rect{};
    if (!preserveAspect || !sprite || type == ImageType::Sliced || sprite->rect.height <= 0 || r.height <= 0) return r;
    float aspect = sprite->rect.width / sprite->rect.height;
    Vector2 size = r.width / r.height > aspect ? Vector2{r.height * aspect, r.height} : Vector2{r.width, r.width / aspect};
    Vector2 c = r.center();
    return {c.x - size.x / 2, c.y - size.y / 2, size.x, size.y};
}

// The order of the tests matters: a filled placeholder is still drawn as a fill, and a sliced
// image without a texture ends up as a plain quad.
void Image::Paint(UiPainter& painter) const {
    Look look = LookNow();
    Rect r = DrawRect();
    if (type == ImageType::Filled) {
        PaintFilled(painter, r, look);
    } else if (look.placeholder) {
        PaintPlaceholderBox(painter, r);
    } else if (type == ImageType::Sliced && sprite && look.texture) {
        PaintSliced(painter, r, look);
    } else {
        painter.Quad(transform(), r, look.color, look.texture, sprite ? SpriteUv(*sprite) : Rect{0, 0, 1, 1});
    }
}

void Image::PaintPlaceholderBox(UiPainter& painter, const Rect& r) const {
    // The engine's placeholder box with the sprite's name, over the rectangle whatever its pivot.
    Sprite box = *sprite;
    // The pivot is recomputed from the rectangle's origin: x = -50 with width 100 gives 0.5. The
    // lower bound on the size avoids dividing by zero.
    box.pivot = {-r.x / std::max(r.width, 1e-4f), -r.y / std::max(r.height, 1e-4f)};
    // The box is drawn straight to the context rather than through the painter, so the painter's
    // alpha is multiplied in here.
    Color c{color.r, color.g, color.b, color.a * painter.alpha()};
    SpriteMesh::Draw(painter.context(), transform(), box, SpriteDrawMode::Sliced, r.size(), c, false, false);
}

void Image::PaintSliced(UiPainter& painter, const Rect& r, const Look& look) const {
    const SpriteBorder& b = sprite->border;
    // Converts border pixels to UI units: at 50 pixels per unit a border of 10 pixels is 20 units
    // wide. Texture coordinates below use the unscaled pixels.
    float scale = kUiPixelsPerUnit / sprite->pixelsPerUnit;
    Rect uv = SpriteUv(*sprite);
    float texW = static_cast<float>(look.texture->Width()), texH = static_cast<float>(look.texture->Height());
    auto spans = [](float start, float length, float a, float bEnd) {
        // Borders too big for the rectangle shrink in proportion: 30 + 30 in a length of 40 become
        // 20 + 20. The middle span is then empty and skipped.
        float fit = a + bEnd > length && a + bEnd > 0 ? length / (a + bEnd) : 1.0f;
        return std::array<float, 4>{start, start + a * fit, start + length - bEnd * fit, start + length};
    };
    auto xs = spans(r.x, r.width, b.left * scale, b.right * scale);
    auto ys = spans(r.y, r.height, b.bottom * scale, b.top * scale);
    std::array<float, 4> us{uv.x, uv.x + b.left / texW, uv.x + uv.width - b.right / texW, uv.x + uv.width};
    std::array<float, 4> vs{uv.y, uv.y + b.bottom / texH, uv.y + uv.height - b.top / texH, uv.y + uv.height};
    for (int j = 0; j < 3; ++j)
        for (int i = 0; i < 3; ++i) {
            if (xs[i + 1] <= xs[i] || ys[j + 1] <= ys[j]) continue;
            painter.Quad(transform(), Rect::MinMax({xs[i], ys[j]}, {xs[i + 1], ys[j + 1]}), look.color, look.texture,
                         Rect::MinMax({us[i], vs[j]}, {us[i + 1], vs[j + 1]}));
        }
}

void Image::PaintFilled(UiPainter& painter, const Rect& r, const Look& look) const {
    float amount = std::clamp(fillAmount, 0.0f, 1.0f);
    if (amount <= 0) return;
    Rect uv = sprite ? SpriteUv(*sprite) : Rect{0, 0, 1, 1};
    auto& [fractions, local, uvs, indices] = Fill();
    // The radial branch appends to the shared indices, so those of the previous image must go
    // first.
    indices.clear();
    if (fillMethod == FillMethod::Radial360) {
        RadialFan(fractions, fillOrigin, amount, fillClockwise);
        for (int i = 1; i + 1 < static_cast<int>(fractions.size()); ++i) indices.insert(indices.end(), {0, i, i + 1});
    } else {
        bool horizontal = fillMethod == FillMethod::Horizontal;
        // Origin 1 fills from the far side: an amount of 0.25 covers 0.75 to 1.
        float from = fillOrigin == 1 ? 1 - amount : 0, to = fillOrigin == 1 ? 1 : amount;
        if (horizontal)
            fractions.assign({{from, 0}, {to, 0}, {to, 1}, {from, 1}});
        else
            fractions.assign({{0, from}, {1, from}, {1, to}, {0, to}});
        indices.assign({0, 1, 2, 0, 2, 3});
    }
    local.clear();
    uvs.clear();
    for (Vector2 f : fractions) {
        local.push_back(At(r, f));
        // Texture coordinates come from the same fractions as the points, so a fill uncovers the
        // sprite without stretching it.
        uvs.push_back(UvAt(uv, f));
    }
    painter.Mesh(transform(), local, look.texture ? &uvs : nullptr, indices, look.color, look.texture);
}

// At 100 pixels per unit a pixel is one UI unit; at 50 a sprite 200 pixels wide prefers 400.
float Image::preferredWidth() const {
    return sprite ? sprite->rect.width * kUiPixelsPerUnit / sprite->pixelsPerUnit : 0;
}

float Image::preferredHeight() const {
    return sprite ? sprite->rect.height * kUiPixelsPerUnit / sprite->pixelsPerUnit : 0;
}

void Image::SetNativeSize() {
    if (RectTransform* rt = rectTransform(); rt && sprite) {
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Horizontal, preferredWidth());
        rt->SetSizeWithCurrentAnchors(RectTransform::Axis::Vertical, preferredHeight());
    }
}

}  // namespace eng
