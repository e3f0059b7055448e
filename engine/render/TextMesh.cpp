/*
 * Lays a text block around its anchor in local units, then draws it into the projected quad at a
 * pixel size chosen for the screen.
 */
#include "engine/render/TextMesh.h"

#include <algorithm>
#include <cmath>

#include "engine/render/RenderContext.h"

namespace eng {

Vector2 TextMesh::LocalSize(RenderBackend& backend) const {
    // 100 measured pixels make characterSize local units.
    return backend.MeasureText(text, std::max(1, fontSize)) * (characterSize / 100.0f);
}

void TextMesh::Draw(RenderContext& context) const {
    if (text.empty() || color.a <= 0) return;
    Vector2 size = LocalSize(context.backend());
    // Anchor value 4 gives column 1 and row 1, centring the block; value 0 hangs it right of and
    // below the origin.
    int column = static_cast<int>(anchor) % 3, row = static_cast<int>(anchor) / 3;
    Vector2 min{-size.x * 0.5f * static_cast<float>(column), -size.y * (1 - 0.5f * static_cast<float>(row))};
    const Vector2 corners[4] = {min, {min.x + size.x, min.y}, min + size, {min.x, min.y + size.y}};
    Vertex quad[4];
    for (int i = 0; i < 4; ++i) quad[i] = {context.ToScreen(transform(), corners[i]), color, {}};
    // Rasterised at its height on screen so it stays sharp at any zoom.
    float onScreen = std::abs(quad[3].position.y - quad[0].position.y) * static_cast<float>(fontSize) / std::max(1.0f, size.y * 100.0f / characterSize);
    // Font size 40 measured 50 high but shown 100 high gives 80.
    int pixels = static_cast<int>(std::clamp(std::round(onScreen), 4.0f, 256.0f));
    context.backend().DrawText(text, pixels, quad);
}

}  // namespace eng
