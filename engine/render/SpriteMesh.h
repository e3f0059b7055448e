#pragma once
#include <vector>

#include "engine/core/Transform.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Sprite.h"

namespace eng {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

// The quads of a sprite in local units around its pivot, and their drawing (placeholders as a tinted rounded box
// with the sprite's name).
class SpriteMesh {
public:
    struct Quad {
        Vector2 min, max;      // local units
        Vector2 uvMin, uvMax;  // texture coordinates, v down
    };

    // Fills `quads` (cleared first, so one list can be reused). Simple: the sprite's own size. Sliced: nine
    // patches by its border stretched to size. Tiled: the sprite repeated at its own size over size, the last row
    // and column cut.
    static void Build(std::vector<Quad>& quads, const Sprite& sprite, SpriteDrawMode mode, Vector2 size);
    static void Draw(const RenderContext& context, const Transform& transform, const Sprite& sprite,
                     SpriteDrawMode mode, Vector2 size, Color color, bool flipX, bool flipY);

private:
    static void DrawPlaceholder(const RenderContext& context, const Transform& transform, const Sprite& sprite,
                                Vector2 size, Color color, Vector2 flip);
};

}  // namespace eng
