/*
 * Passes the component's fields to SpriteMesh, skipping a missing sprite or fully transparent
 * colour.
 */
#include "engine/render/SpriteRenderer.h"

namespace eng {

void SpriteRenderer::Draw(RenderContext& context) const {
    if (!sprite || color.a <= 0) return;
    SpriteMesh::Draw(context, transform(), *sprite, drawMode, size, color, flipX, flipY);
}

}  // namespace eng
