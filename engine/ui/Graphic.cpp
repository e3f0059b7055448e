/*
 * Finds a graphic's canvas, makes its default material on first request and tests points against
 * its rectangle.
 */
#include "engine/ui/Graphic.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Canvas.h"

namespace eng {

Canvas* Graphic::canvas() const { return Canvas::Of(gameObject()); }

Material& Graphic::material() const {
    if (material_) return *material_;
    if (!defaultMaterial_) defaultMaterial_ = std::make_shared<Material>();
    return *defaultMaterial_;
}

// A graphic without a rectangle is never hit.
bool Graphic::IsHit(Vector2 local) const {
    RectTransform* rt = rectTransform();
    return rt && rt->ContainsLocal(local);
}

}  // namespace eng
