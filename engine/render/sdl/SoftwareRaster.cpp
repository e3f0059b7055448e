#include "engine/render/sdl/SoftwareRaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>

namespace eng {
namespace {

// Positions closer than this (pixels) count as the same line; texture coordinates closer than kSameUv as the same.
constexpr float kSamePixel = 1e-3f;
constexpr float kSameUv = 1e-6f;

bool Near(float a, float b, float tolerance) { return std::fabs(a - b) <= tolerance; }

bool SameColor(const SDL_Color& a, const SDL_Color& b) {
    return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
}

// Corners 0-1 and 3-2 on one row each, 0-3 and 1-2 on one column each, for positions and texture alike.
bool UprightQuad(const SDL_Vertex* q) {
    return Near(q[0].position.y, q[1].position.y, kSamePixel) && Near(q[2].position.y, q[3].position.y, kSamePixel) &&
           Near(q[0].position.x, q[3].position.x, kSamePixel) && Near(q[1].position.x, q[2].position.x, kSamePixel) &&
           Near(q[0].tex_coord.y, q[1].tex_coord.y, kSameUv) && Near(q[2].tex_coord.y, q[3].tex_coord.y, kSameUv) &&
           Near(q[0].tex_coord.x, q[3].tex_coord.x, kSameUv) && Near(q[1].tex_coord.x, q[2].tex_coord.x, kSameUv) &&
           SameColor(q[0].color, q[1].color) && SameColor(q[0].color, q[2].color) && SameColor(q[0].color, q[3].color);
}

bool QuadIndices(const int* indices, int quad) {
    static constexpr int kPattern[6] = {0, 1, 2, 0, 2, 3};
    for (int i = 0; i < 6; ++i)
        if (indices[6 * quad + i] != 4 * quad + kPattern[i]) return false;
    return true;
}

// v limited to [low, high] before it becomes an int (far or broken coordinates included: NaN gives low).
int Limited(float v, int low, int high) {
    if (!(v > static_cast<float>(low))) return low;
    if (!(v < static_cast<float>(high))) return high;
    return static_cast<int>(v);
}

// The pixels whose centres lie in [from, to): first and one past the last, limited to [low, high).
void PixelSpan(float from, float to, int low, int high, int& first, int& end) {
    first = Limited(std::ceil(from - 0.5f), low, high);
    end = Limited(std::ceil(to - 0.5f), low, high);
}

// The texel (0 .. size-1) under the centre of pixel `pixel` on a span that maps [p0, p1] to [t0, t1].
int TexelAt(int pixel, float p0, float p1, float t0, float t1, int size) {
    const float t = t0 + (static_cast<float>(pixel) + 0.5f - p0) * (t1 - t0) / (p1 - p0);
    return Limited(std::floor(t * static_cast<float>(size)), 0, size - 1);
}

// Source over, as the renderer blends: the colour premultiplied by its alpha, the destination kept by the rest.
inline void Blend(uint8_t* d, int r, int g, int b, int a) {
    const int keep = 255 - a;
    d[0] = static_cast<uint8_t>(r * a / 255 + keep * d[0] / 255);
    d[1] = static_cast<uint8_t>(g * a / 255 + keep * d[1] / 255);
    d[2] = static_cast<uint8_t>(b * a / 255 + keep * d[2] / 255);
    d[3] = static_cast<uint8_t>(a + keep * d[3] / 255);
}

// One texel onto one pixel, modulated by `mod` unless it is white; true when the pixel was wholly replaced (the
// result does not depend on what was there).
template <bool White>
inline bool Put(uint8_t* d, const uint8_t* s, const SDL_Color& mod) {
    if (White && s[3] == 255) {
        std::memcpy(d, s, 4);
        return true;
    }
    int r = s[0], g = s[1], b = s[2], a = s[3];
    if (!White) {
        r = r * mod.r / 255;
        g = g * mod.g / 255;
        b = b * mod.b / 255;
        a = a * mod.a / 255;
    }
    if (a == 0) return false;
    if (a == 255) {
        d[0] = static_cast<uint8_t>(r);
        d[1] = static_cast<uint8_t>(g);
        d[2] = static_cast<uint8_t>(b);
        d[3] = 255;
        return true;
    }
    Blend(d, r, g, b, a);
    return false;
}

// One row of texels (their offsets in `columns`) onto a row of pixels; true when every pixel was wholly replaced.
template <bool White>
bool PutRow(uint8_t* row, const uint8_t* source, const int* columns, int count, const SDL_Color& mod) {
    bool replaced = true;
    for (int i = 0; i < count; ++i, row += 4) replaced &= Put<White>(row, source + columns[i], mod);
    return replaced;
}

// Opaque texels copied as they are.
void CopyRow(uint8_t* row, const uint8_t* source, const int* columns, int count, bool straight) {
    if (straight) {
        std::memcpy(row, source + columns[0], 4 * static_cast<size_t>(count));
        return;
    }
    for (int i = 0; i < count; ++i, row += 4) std::memcpy(row, source + columns[i], 4);
}

// An edge from `top` to `bottom` (ordered): the rows whose centre it spans, and x where it crosses them.
struct Edge {
    SDL_FPoint top{};
    float bottom = 0;
    float slope = 0;
    Edge() = default;
    Edge(const SDL_FPoint& from, const SDL_FPoint& to)
        : top(from), bottom(to.y), slope(to.y > from.y ? (to.x - from.x) / (to.y - from.y) : 0.0f) {}
    bool Covers(float y) const { return y >= top.y && y < bottom; }
    float X(float y) const { return top.x + (y - top.y) * slope; }
};

// Twice the signed area of the triangle a, b, c.
float Cross(const SDL_FPoint& a, const SDL_FPoint& b, const SDL_FPoint& c) {
    return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

// Every corner turns the same way and the outline goes down and up once: a convex outline, winding once.
bool Convex(const SDL_FPoint* p, int n) {
    float turn = 0;
    int directionChanges = 0;
    float lastDy = 0;
    for (int i = 0; i < n; ++i) {
        const SDL_FPoint& a = p[i];
        const SDL_FPoint& b = p[(i + 1) % n];
        const SDL_FPoint& c = p[(i + 2) % n];
        const float cross = Cross(a, b, c);
        if (cross * turn < 0) return false;
        if (cross != 0) turn = cross;
        const float dy = b.y - a.y;
        if (dy != 0) {
            if (lastDy != 0 && (dy > 0) != (lastDy > 0)) ++directionChanges;
            lastDy = dy;
        }
    }
    // The count above skips the change between the last edge and the first.
    for (int i = 0; i < n; ++i) {
        const float dy = p[(i + 1) % n].y - p[i].y;
        if (dy != 0) {
            if ((dy > 0) != (lastDy > 0)) ++directionChanges;
            break;
        }
    }
    return directionChanges <= 2;
}

bool Above(const SDL_FPoint& a, const SDL_FPoint& b) { return a.y < b.y || (a.y == b.y && a.x < b.x); }

}  // namespace

SoftwareRaster::SoftwareRaster(SDL_Surface* target) : target_(target) { SetClip(nullptr); }

void SoftwareRaster::SetClip(const SDL_Rect* rect) {
    const SDL_Rect whole{0, 0, target_->w, target_->h};
    if (!rect || !SDL_IntersectRect(rect, &whole, &clip_)) clip_ = rect ? SDL_Rect{0, 0, 0, 0} : whole;
}

void SoftwareRaster::SetHidden(const SDL_Rect* rects, int count) {
    hidden_ = rects;
    hiddenCount_ = rects ? count : 0;
}

bool SoftwareRaster::TakesRectangles(const SDL_Surface& image, const SDL_Vertex* vertices, int vertexCount,
                                     const int* indices, int indexCount) const {
    if (image.format->format != SDL_PIXELFORMAT_RGBA32 || target_->format->format != SDL_PIXELFORMAT_RGBA32 ||
        !indices || vertexCount % 4 != 0 || indexCount != vertexCount / 4 * 6 || image.w <= 0 || image.h <= 0)
        return false;
    const int quads = vertexCount / 4;
    for (int q = 0; q < quads; ++q)
        if (!QuadIndices(indices, q) || !UprightQuad(vertices + 4 * q)) return false;
    return true;
}

bool SoftwareRaster::DrawRectangles(const SDL_Surface& image, const SDL_Vertex* vertices, int vertexCount,
                                    const int* indices, int indexCount, const OpaqueRows* opaqueRows) {
    if (!TakesRectangles(image, vertices, vertexCount, indices, indexCount)) return false;
    for (int q = 0; q < vertexCount / 4; ++q) FillRectangle(image, vertices[4 * q], vertices[4 * q + 2], opaqueRows);
    return true;
}

void SoftwareRaster::ReplacedAreas(const SDL_Surface& image, const OpaqueRows& opaqueRows, const SDL_Vertex* vertices,
                                   int vertexCount, int minimumArea, std::vector<SDL_Rect>& out) const {
    for (int q = 0; q < vertexCount / 4; ++q) {
        const SDL_Vertex& a = vertices[4 * q];
        const SDL_Vertex& c = vertices[4 * q + 2];
        if (a.color.a != 255) continue;
        int x0, x1, y0, y1;
        PixelSpan(std::min(a.position.x, c.position.x), std::max(a.position.x, c.position.x), clip_.x,
                  clip_.x + clip_.w, x0, x1);
        PixelSpan(std::min(a.position.y, c.position.y), std::max(a.position.y, c.position.y), clip_.y,
                  clip_.y + clip_.h, y0, y1);
        if (x0 >= x1 || y0 >= y1 || (x1 - x0) * (y1 - y0) < minimumArea) continue;
        const int u0 = TexelAt(x0, a.position.x, c.position.x, a.tex_coord.x, c.tex_coord.x, image.w);
        const int u1 = TexelAt(x1 - 1, a.position.x, c.position.x, a.tex_coord.x, c.tex_coord.x, image.w);
        // Runs of rows whose texels are all opaque, each one rectangle.
        int bandStart = -1;
        for (int y = y0; y <= y1; ++y) {
            const bool opaque = y < y1 && opaqueRows.Opaque(TexelAt(y, a.position.y, c.position.y, a.tex_coord.y,
                                                                    c.tex_coord.y, image.h),
                                                            u0, u1);
            if (opaque && bandStart < 0) bandStart = y;
            if (opaque || bandStart < 0) continue;
            if ((x1 - x0) * (y - bandStart) >= minimumArea) out.push_back({x0, bandStart, x1 - x0, y - bandStart});
            bandStart = -1;
        }
    }
}

void SoftwareRaster::FillRectangle(const SDL_Surface& image, const SDL_Vertex& a, const SDL_Vertex& c,
                                   const OpaqueRows* opaqueRows) {
    const SDL_Color mod = a.color;
    if (mod.a == 0) return;
    int x0, x1, y0, y1;
    PixelSpan(std::min(a.position.x, c.position.x), std::max(a.position.x, c.position.x), clip_.x, clip_.x + clip_.w,
              x0, x1);
    PixelSpan(std::min(a.position.y, c.position.y), std::max(a.position.y, c.position.y), clip_.y, clip_.y + clip_.h,
              y0, y1);
    if (x0 >= x1 || y0 >= y1) return;
    // What later drawing hides of this quad.
    const SDL_Rect area{x0, y0, x1 - x0, y1 - y0};
    SDL_Rect hidden[kMaxHidden];
    int hiddenCount = 0;
    for (int i = 0; i < hiddenCount_ && hiddenCount < kMaxHidden; ++i)
        if (SDL_IntersectRect(&hidden_[i], &area, &hidden[hiddenCount])) ++hiddenCount;
    for (int i = 0; i < hiddenCount; ++i)
        if (SDL_RectEquals(&hidden[i], &area)) return;
    columns_.resize(static_cast<size_t>(x1 - x0));
    straight_ = true;
    for (int x = x0; x < x1; ++x) {
        const size_t i = static_cast<size_t>(x - x0);
        columns_[i] = 4 * TexelAt(x, a.position.x, c.position.x, a.tex_coord.x, c.tex_coord.x, image.w);
        if (i > 0 && columns_[i] != columns_[i - 1] + 4) straight_ = false;
    }
    const bool white = mod.r == 255 && mod.g == 255 && mod.b == 255 && mod.a == 255;
    const Job job{&image, &a, &c, mod, white, opaqueRows, x0};
    if (hiddenCount == 0) {
        FillBlock(job, y0, y1, x0, x1);
        return;
    }
    // Bands of rows between the hidden rectangles' tops and bottoms; in each, the columns no rectangle hides.
    int edges[2 * kMaxHidden + 2];
    int edgeCount = 0;
    edges[edgeCount++] = y0;
    edges[edgeCount++] = y1;
    for (int i = 0; i < hiddenCount; ++i) {
        edges[edgeCount++] = hidden[i].y;
        edges[edgeCount++] = hidden[i].y + hidden[i].h;
    }
    std::sort(edges, edges + edgeCount);
    edgeCount = static_cast<int>(std::unique(edges, edges + edgeCount) - edges);
    for (int e = 0; e + 1 < edgeCount; ++e) {
        const int ya = edges[e], yb = edges[e + 1];
        SDL_Rect across[kMaxHidden];
        int acrossCount = 0;
        for (int i = 0; i < hiddenCount; ++i)
            if (hidden[i].y <= ya && hidden[i].y + hidden[i].h >= yb) across[acrossCount++] = hidden[i];
        std::sort(across, across + acrossCount, [](const SDL_Rect& l, const SDL_Rect& r) { return l.x < r.x; });
        int xs = x0;
        for (int i = 0; i < acrossCount; ++i) {
            if (across[i].x > xs) FillBlock(job, ya, yb, xs, across[i].x);
            xs = std::max(xs, across[i].x + across[i].w);
        }
        if (xs < x1) FillBlock(job, ya, yb, xs, x1);
    }
}

void SoftwareRaster::FillBlock(const Job& job, int ya, int yb, int xs, int xe) {
    const SDL_Vertex& a = *job.a;
    const SDL_Vertex& c = *job.c;
    const int* columns = columns_.data() + (xs - job.x0);
    const int count = xe - xs;
    const int firstTexel = columns[0] / 4, lastTexel = columns[count - 1] / 4;
    const auto* pixels = static_cast<const uint8_t*>(job.image->pixels);
    const size_t rowBytes = 4 * static_cast<size_t>(count);
    // A picture drawn larger repeats texel rows; a row that replaced every pixel is copied down instead.
    int previousSource = -1;
    bool previousReplaced = false;
    for (int y = ya; y < yb; ++y) {
        const int sourceRow = TexelAt(y, a.position.y, c.position.y, a.tex_coord.y, c.tex_coord.y, job.image->h);
        uint8_t* row = static_cast<uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(y) * target_->pitch + 4 * xs;
        if (sourceRow == previousSource && previousReplaced) {
            std::memcpy(row, row - target_->pitch, rowBytes);
            continue;
        }
        const uint8_t* source = pixels + static_cast<ptrdiff_t>(sourceRow) * job.image->pitch;
        if (job.white && job.opaqueRows && job.opaqueRows->Opaque(sourceRow, firstTexel, lastTexel)) {
            CopyRow(row, source, columns, count, straight_);
            previousReplaced = true;
        } else {
            previousReplaced = job.white ? PutRow<true>(row, source, columns, count, job.mod)
                                         : PutRow<false>(row, source, columns, count, job.mod);
        }
        previousSource = sourceRow;
    }
}

bool SoftwareRaster::DrawTriangles(const SDL_Vertex* vertices, int vertexCount, const int* indices, int indexCount) {
    if (target_->format->format != SDL_PIXELFORMAT_RGBA32) return false;
    const int count = indices ? indexCount : vertexCount;
    auto corner = [&](int i) -> const SDL_Vertex& { return vertices[indices ? indices[i] : i]; };
    for (int i = 0; i + 2 < count; i += 3)
        if (!SameColor(corner(i).color, corner(i + 1).color) || !SameColor(corner(i).color, corner(i + 2).color))
            return false;
    if (FillFan(vertices, indices, count)) return true;
    for (int i = 0; i + 2 < count; i += 3) {
        const SDL_FPoint triangle[3] = {corner(i).position, corner(i + 1).position, corner(i + 2).position};
        FillConvex(triangle, 3, corner(i).color);
    }
    return true;
}

bool SoftwareRaster::FillFan(const SDL_Vertex* vertices, const int* indices, int count) {
    // A fan (f, a, b), (f, b, c), ... in one colour whose outline is convex covers exactly that outline.
    if (!indices || count < 6 || count % 3 != 0) return false;
    const int triangles = count / 3, hub = indices[0];
    const bool closed = indices[count - 1] == indices[1];
    const int corners = closed ? triangles : triangles + 2;
    if (corners > kMaxCorners) return false;
    const SDL_Color color = vertices[hub].color;
    SDL_FPoint outline[kMaxCorners];
    int n = 0;
    if (!closed) outline[n++] = vertices[hub].position;
    outline[n++] = vertices[indices[1]].position;
    float turn = 0;
    for (int t = 0; t < triangles; ++t) {
        const int* tri = indices + 3 * t;
        if (tri[0] != hub || (t > 0 && tri[1] != tri[-1]) || !SameColor(vertices[tri[2]].color, color)) return false;
        const float area = Cross(vertices[hub].position, vertices[tri[1]].position, vertices[tri[2]].position);
        if (area * turn < 0) return false;
        if (area != 0) turn = area;
        if (!closed || t + 1 < triangles) outline[n++] = vertices[tri[2]].position;
    }
    if (!Convex(outline, n)) return false;
    FillConvex(outline, n, color);
    return true;
}

void SoftwareRaster::FillConvex(const SDL_FPoint* corners, int count, SDL_Color color) {
    if (color.a == 0) return;
    // Each edge top to bottom, so one shared by two shapes is met with the same ends and both find the same x.
    Edge edges[kMaxCorners];
    int n = 0;
    float top = corners[0].y, bottom = corners[0].y;
    for (int i = 0; i < count; ++i) {
        const SDL_FPoint& a = corners[i];
        const SDL_FPoint& b = corners[(i + 1) % count];
        top = std::min(top, a.y);
        bottom = std::max(bottom, a.y);
        if (a.y != b.y) edges[n++] = Above(a, b) ? Edge(a, b) : Edge(b, a);
    }
    int y0, y1;
    PixelSpan(top, bottom, clip_.y, clip_.y + clip_.h, y0, y1);
    uint32_t opaque;
    const uint8_t bytes[4] = {color.r, color.g, color.b, 255};
    std::memcpy(&opaque, bytes, 4);
    for (int y = y0; y < y1; ++y) {
        const float centre = static_cast<float>(y) + 0.5f;
        float left = std::numeric_limits<float>::max(), right = std::numeric_limits<float>::lowest();
        for (int e = 0; e < n; ++e)
            if (edges[e].Covers(centre)) {
                const float x = edges[e].X(centre);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        int x0, x1;
        PixelSpan(left, right, clip_.x, clip_.x + clip_.w, x0, x1);
        if (x0 >= x1) continue;
        uint8_t* row = static_cast<uint8_t*>(target_->pixels) + static_cast<ptrdiff_t>(y) * target_->pitch + 4 * x0;
        if (color.a == 255) {
            for (int x = x0; x < x1; ++x, row += 4) std::memcpy(row, &opaque, 4);
        } else {
            for (int x = x0; x < x1; ++x, row += 4) Blend(row, color.r, color.g, color.b, color.a);
        }
    }
}

}  // namespace eng
