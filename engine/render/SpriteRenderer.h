/*
 * A scene component that shows one sprite; its public fields are read afresh at each Draw, so
 * changes need no notification.
 */
#pragma once
#include <memory>

#include "engine/data/TemplateFields.h"
#include "engine/render/Renderer.h"
#include "engine/render/Sprite.h"
#include "engine/render/SpriteMesh.h"

namespace eng {

class SpriteRenderer : public Renderer {
public:
    std::shared_ptr<Sprite> sprite;
    Color color;
    bool flipX = false;
    bool flipY = false;
    SpriteDrawMode drawMode = SpriteDrawMode::Simple;
    // Local size for the sliced and tiled modes.
    Vector2 size{1, 1};

    void Draw(RenderContext& context) const override;

    // Pairs field names with references, so a visitor can read or write them; the sorting fields
    // come from the base class.
    template <class V>
    void Reflect(V& v) {
        v("sprite", sprite);
        v("color", color);
        v("flipX", flipX);
        v("flipY", flipY);
        ReflectSorting(v);
        v("drawMode", drawMode);
        v("size", size);
    }
};

}  // namespace eng
