/*
 * Turns meshes, rectangles and text lines into draw calls on the render backend. Begin stores the
 * alpha and clip for the draw calls that follow, so it has to run before a graphic whose state
 * differs from the last one. Mesh, Quad and TextLine multiply that alpha into the colour, drop
 * what comes out fully transparent, and take local points to the screen through the context. End
 * lifts the clip, so that later drawing isn't cut by it.
 */
#include "engine/ui/UiPainter.h"

#include <algorithm>
#include <cmath>

namespace eng {

void UiPainter::Begin(const std::optional<Rect>& clip, float alpha) {
    alpha_ = alpha;
    // clipSet_ tells "nothing set yet" from "set to no clip", so the first Begin after End reaches
    // the backend even without a clip; after that only a changed clip does.
    bool same = clipSet_ && clip.has_value() == clip_.has_value() && (!clip || *clip == *clip_);
    if (same) return;
    clip_ = clip;
    clipSet_ = true;
    if (clip)
        context_.backend().SetClipRect(PixelRect{clip->x, clip->y, clip->width, clip->height});
    else
        context_.backend().SetClipRect(std::nullopt);
}

void UiPainter::End() {
    if (clipSet_ && clip_) context_.backend().SetClipRect(std::nullopt);
    clip_.reset();
    clipSet_ = false;
}

namespace {

// Vertices reused from one mesh to the next (drawing happens on the main thread only).
std::vector<Vertex>& Scratch() {
    static std::vector<Vertex> vertices;
    return vertices;
}

}  // namespace

void UiPainter::Mesh(const Transform& transform, const std::vector<Vector2>& local, const std::vector<Vector2>* uvs,
                     const std::vector<int>& indices, Color color, const Texture* texture) {
    if (indices.empty()) return;
    Color c = Faded(color);
    if (c.a <= 0) return;
    std::vector<Vertex>& vertices = Scratch();
    vertices.clear();
    for (size_t i = 0; i < local.size(); ++i)
        vertices.push_back({context_.ToScreen(transform, local[i]), c, uvs ? (*uvs)[i] : Vector2{}});
    context_.backend().DrawGeometry(texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                                    static_cast<int>(indices.size()));
}

void UiPainter::Quad(const Transform& transform, const Rect& r, Color color, const Texture* texture, const Rect& uv) {
    Color c = Faded(color);
    if (c.a <= 0) return;
    const Vector2 local[4] = {{r.x, r.y}, {r.x + r.width, r.y}, {r.x + r.width, r.y + r.height}, {r.x, r.y + r.height}};
    // v is flipped, as uv counts from the texture's bottom and vertices from its top: the upper
    // half {0, 0.5, 1, 0.5} gives v0 = 0.5 and v1 = 0.
    float u0 = uv.x, u1 = uv.x + uv.width, v0 = 1 - uv.y, v1 = 1 - (uv.y + uv.height);
    const Vector2 uvs[4] = {{u0, v0}, {u1, v0}, {u1, v1}, {u0, v1}};
    Vertex vertices[4];
    for (int i = 0; i < 4; ++i) vertices[i] = {context_.ToScreen(transform, local[i]), c, uvs[i]};
    static constexpr int kIndices[6] = {0, 1, 2, 0, 2, 3};
    context_.backend().DrawGeometry(texture, vertices, 4, kIndices, 6);
}

void UiPainter::TextLine(const Transform& transform, const std::string& utf8, float size, const Rect& r, Color color) {
    Color c = Faded(color);
    if (utf8.empty() || c.a <= 0) return;
    Vector2 bl = context_.ToScreen(transform, {r.x, r.y}), tl = context_.ToScreen(transform, {r.x, r.y + r.height});
    // Measured on screen, so scaling counts: a rectangle 20 units high whose left edge spans 40
    // pixels gives 2, and size 14 becomes 28 pixels. Without height the factor is 1.
    float pixelsPerUnit = r.height > 0 ? Vector2::Distance(bl, tl) / r.height : 1.0f;
    int pixelSize = std::max(1, static_cast<int>(std::lround(size * pixelsPerUnit)));
    const Vertex quad[4] = {{bl, c, {}},
                            {context_.ToScreen(transform, {r.x + r.width, r.y}), c, {}},
                            {context_.ToScreen(transform, {r.x + r.width, r.y + r.height}), c, {}},
                            {tl, c, {}}};
    context_.backend().DrawText(utf8, pixelSize, quad);
}

}  // namespace eng
