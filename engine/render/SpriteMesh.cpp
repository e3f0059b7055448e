/*
 * Cuts a sprite into textured quads in local units and sends them to the backend as triangles.
 * Build works out spans along x and y separately and crosses them into quads; Draw mirrors these
 * around the pivot, maps them to screen pixels and submits them in one call. A sprite without a
 * texture takes another path, a rounded fan of triangles with its name on top. The working lists
 * are shared between calls, so their contents last only until the next sprite.
 */
#include "engine/render/SpriteMesh.h"

#include <algorithm>
#include <cmath>

namespace eng {
namespace {

constexpr float kPi = 3.14159265f;

struct Span {
    float from, to;      // local units
    float uvFrom, uvTo;  // texture coordinate
};

// Three spans (border, middle, border) across `length`, borders shrunk together when they do not fit.
void Slices(std::vector<Span>& spans, float start, float length, float borderA, float borderB, float uvStart,
            float uvEnd, float uvA, float uvB) {
    // Borders 0.3 and 0.5 over a length of 0.4 give fit 0.5, so they become 0.15 and 0.25 and
    // leave no middle. The texture offsets are not shrunk, so the border art is squeezed, not
    // cropped.
    float fit = borderA + borderB > length && borderA + borderB > 0 ? length / (borderA + borderB) : 1.0f;
    float a = borderA * fit, b = borderB * fit;
    spans.assign({{start, start + a, uvStart, uvStart + uvA},
                  {start + a, start + length - b, uvStart + uvA, uvEnd - uvB},
                  {start + length - b, start + length, uvEnd - uvB, uvEnd}});
}

// Whole tiles of `tile` across `length`, the last one cut.
void Tiles(std::vector<Span>& spans, float start, float length, float tile, float uvStart, float uvEnd) {
    spans.clear();
    // A tile of no size would never advance the loop below.
    if (tile <= 0) return;
    // A length of 2.5 with tile 1 gives two whole tiles and one of part 0.5, which ends halfway
    // through the texture range. The tolerance keeps float rounding from adding a sliver at the
    // end.
    for (float at = 0; at < length - 1e-6f; at += tile) {
        float part = std::min(tile, length - at) / tile;
        spans.push_back({start + at, start + at + tile * part, uvStart, uvStart + (uvEnd - uvStart) * part});
    }
}

// Buffers reused from one sprite to the next (drawing happens on the main thread only).
struct Scratch {
    std::vector<Span> xs, ys;
    std::vector<SpriteMesh::Quad> quads;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Build fills xs and ys while Draw passes quads as its output, so these lists must stay separate.
Scratch& Buffers() {
    static Scratch scratch;
    return scratch;
}

Color Multiply(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }

}  // namespace

void SpriteMesh::Build(std::vector<Quad>& quads, const Sprite& sprite, SpriteDrawMode mode, Vector2 size) {
    Vector2 own = sprite.Size();
    if (mode == SpriteDrawMode::Simple) size = own;
    // Places the pivot at local (0,0): a centred pivot and size 2 × 1 start at (-1, -0.5).
    Vector2 origin{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
    float texW = sprite.texture ? static_cast<float>(sprite.texture->Width()) : sprite.rect.width;
    float texH = sprite.texture ? static_cast<float>(sprite.texture->Height()) : sprite.rect.height;
    const Sprite::Uv uv = sprite.TextureUv();
    const float u0 = uv.u0, u1 = uv.u1, v0 = uv.vBottom, v1 = uv.vTop;
    std::vector<Span>& xs = Buffers().xs;
    std::vector<Span>& ys = Buffers().ys;
    if (mode == SpriteDrawMode::Sliced) {
        const SpriteBorder& b = sprite.border;
        float ppu = sprite.pixelsPerUnit;
        Slices(xs, origin.x, size.x, b.left / ppu, b.right / ppu, u0, u1, b.left / texW, b.right / texW);
        // v falls from the bottom of the sprite to its top, so the vertical border offsets are
        // negative.
        Slices(ys, origin.y, size.y, b.bottom / ppu, b.top / ppu, v0, v1, -b.bottom / texH, -b.top / texH);
    } else if (mode == SpriteDrawMode::Tiled) {
        Tiles(xs, origin.x, size.x, own.x, u0, u1);
        Tiles(ys, origin.y, size.y, own.y, v0, v1);
    } else {
        xs.assign({{origin.x, origin.x + size.x, u0, u1}});
        ys.assign({{origin.y, origin.y + size.y, v0, v1}});
    }
    quads.clear();
    // Spans without extent are dropped: a sliced sprite with zero borders leaves just its middle
    // quad.
    for (const Span& y : ys)
        for (const Span& x : xs)
            if (x.to > x.from && y.to > y.from) quads.push_back({{x.from, y.from}, {x.to, y.to}, {x.uvFrom, y.uvFrom}, {x.uvTo, y.uvTo}});
}

void SpriteMesh::Draw(const RenderContext& context, const Transform& transform, const Sprite& sprite,
                      SpriteDrawMode mode, Vector2 size, Color color, bool flipX, bool flipY) {
    // The sign goes on local positions while texture coordinates stay put, which mirrors the image
    // around the pivot rather than the box centre.
    Vector2 flip{flipX ? -1.0f : 1.0f, flipY ? -1.0f : 1.0f};
    if (sprite.IsPlaceholder()) {
        DrawPlaceholder(context, transform, sprite, mode == SpriteDrawMode::Simple ? sprite.Size() : size, color, flip);
        return;
    }
    Scratch& scratch = Buffers();
    std::vector<Quad>& quads = scratch.quads;
    Build(quads, sprite, mode, size);
    std::vector<Vertex>& vertices = scratch.vertices;
    std::vector<int>& indices = scratch.indices;
    vertices.clear();
    indices.clear();
    const RenderContext::ScreenMap toScreen = context.MapToScreen(transform);
    for (const Quad& q : quads) {
        // Taken before the corners are added, so the indices point at this quad: the second one
        // has base 4 and uses 4, 5, 6 and 4, 6, 7.
        int base = static_cast<int>(vertices.size());
        const Vector2 corners[4] = {{q.min.x, q.min.y}, {q.max.x, q.min.y}, {q.max.x, q.max.y}, {q.min.x, q.max.y}};
        const Vector2 uvs[4] = {{q.uvMin.x, q.uvMin.y}, {q.uvMax.x, q.uvMin.y}, {q.uvMax.x, q.uvMax.y}, {q.uvMin.x, q.uvMax.y}};
        for (int i = 0; i < 4; ++i)
            vertices.push_back({toScreen({corners[i].x * flip.x, corners[i].y * flip.y}), color, uvs[i]});
        for (int i : {0, 1, 2, 0, 2, 3}) indices.push_back(base + i);
    }
    context.backend().DrawGeometry(sprite.texture.get(), vertices.data(), static_cast<int>(vertices.size()),
                                   indices.data(), static_cast<int>(indices.size()));
}

namespace {

constexpr int kArcSteps = 4;
// Both ends of an arc are included, making 5 points per corner and 20 in total; straight edges
// join neighbouring arcs.
constexpr int kRimVertices = 4 * (kArcSteps + 1);

// The directions of the rim's points: four quarter arcs, one per corner, starting at the bottom-right one.
struct RimDirections {
    Vector2 at[kRimVertices];
    RimDirections() {
        for (int corner = 0; corner < 4; ++corner)
            for (int step = 0; step <= kArcSteps; ++step) {
                // Corner 0 sweeps from -90 to 0 degrees; corner 1 at step 2 points to 45 degrees.
                float angle = (static_cast<float>(corner) - 1 + static_cast<float>(step) / kArcSteps) * kPi / 2;
                at[corner * (kArcSteps + 1) + step] = {std::cos(angle), std::sin(angle)};
            }
    }
};

const RimDirections& Rim() {
    static const RimDirections rim;
    return rim;
}

// A fan from the centre (vertex 0) round the rim.
struct RimFan {
    int indices[3 * kRimVertices];
    RimFan() {
        for (int i = 1; i <= kRimVertices; ++i) {
            indices[3 * (i - 1)] = 0;
            indices[3 * (i - 1) + 1] = i;
            // The wrap closes the fan: the last triangle, i = 20, returns to vertex 1 instead of a
            // vertex past the end.
            indices[3 * (i - 1) + 2] = i % kRimVertices + 1;
        }
    }
};

const RimFan& Fan() {
    static const RimFan fan;
    return fan;
}

}  // namespace

void SpriteMesh::DrawPlaceholder(const RenderContext& context, const Transform& transform, const Sprite& sprite,
                                 Vector2 size, Color color, Vector2 flip) {
    Vector2 origin{-sprite.pivot.x * size.x, -sprite.pivot.y * size.y};
    Vector2 centre = origin + size * 0.5f;
    float radius = 0.15f * std::min(std::abs(size.x), std::abs(size.y));
    Color fill = Multiply(sprite.tint, color);
    const RenderContext::ScreenMap toScreen = context.MapToScreen(transform);
    Vertex vertices[1 + kRimVertices];
    vertices[0] = {toScreen({centre.x * flip.x, centre.y * flip.y}), fill, {}};
    // The order must match the corners in RimDirections: bottom-right, top-right, top-left,
    // bottom-left. Index i / 5 below pairs each rim point with its centre.
    const Vector2 arcCentres[4] = {{origin.x + size.x - radius, origin.y + radius},
                                   {origin.x + size.x - radius, origin.y + size.y - radius},
                                   {origin.x + radius, origin.y + size.y - radius},
                                   {origin.x + radius, origin.y + radius}};
    const RimDirections& rim = Rim();
    for (int i = 0; i < kRimVertices; ++i) {
        Vector2 p = arcCentres[i / (kArcSteps + 1)] + rim.at[i] * radius;
        vertices[1 + i] = {toScreen({p.x * flip.x, p.y * flip.y}), fill, {}};
    }
    context.backend().DrawGeometry(nullptr, vertices, 1 + kRimVertices, Fan().indices, 3 * kRimVertices);

    // The name, fitted inside the box and kept upright.
    Vector2 bl = toScreen(origin), tr = toScreen(origin + size);
    float boxW = std::abs(tr.x - bl.x), boxH = std::abs(tr.y - bl.y);
    // A box 100 pixels high gets text of 30; the limits hold for very small and very large boxes.
    int pixels = static_cast<int>(std::clamp(boxH * 0.3f, 6.0f, 40.0f));
    Vector2 text = context.backend().MeasureText(sprite.name, pixels);
    // An empty measurement would divide by zero below, and a box under 8 pixels wide gets no
    // label.
    if (text.x <= 0 || boxW < 8) return;
    // The text is shrunk but never enlarged: 200 pixels of text in a box 100 wide gives 90 / 200 =
    // 0.45, applied to both axes.
    float fit = std::min(1.0f, boxW * 0.9f / text.x);
    Vector2 half = text * (0.5f * fit);
    // The centre follows the flip, but the quad is built along the screen axes, so the letters are
    // not mirrored.
    Vector2 mid = toScreen({centre.x * flip.x, centre.y * flip.y});
    Color ink{0.1f, 0.12f, 0.18f, color.a};
    const Vertex quad[4] = {{{mid.x - half.x, mid.y - half.y}, ink, {}}, {{mid.x + half.x, mid.y - half.y}, ink, {}},
                            {{mid.x + half.x, mid.y + half.y}, ink, {}}, {{mid.x - half.x, mid.y + half.y}, ink, {}}};
    context.backend().DrawText(sprite.name, pixels, quad);
}

}  // namespace eng
