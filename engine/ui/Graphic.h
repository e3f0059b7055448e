#pragma once
#include <memory>

#include "engine/core/Component.h"
#include "engine/data/TemplateFields.h"
#include "engine/ui/Material.h"
#include "engine/ui/RectTransform.h"

namespace eng {

class Canvas;
class UiPainter;

// Base of everything a canvas draws (images, raw images, texts): a colour, whether it takes ray casts, and the
// material it draws with.
class Graphic : public Component {
public:
    Color color;
    bool raycastTarget = true;

    RectTransform* rectTransform() const { return RectTransform::Of(&transform()); }
    Canvas* canvas() const;
    // The material set on this graphic, or else its own default one; properties can be set on either.
    Material& material() const;
    void SetMaterial(std::shared_ptr<Material> material) { material_ = std::move(material); }
    // True when a material other than the default one is set.
    bool hasCustomMaterial() const { return material_ != nullptr; }
    // The material set on this graphic; null for the default one (which has no shader, so draws plainly). Drawing
    // reads this, so the default material is only made when asked for.
    const Material* customMaterial() const { return material_.get(); }
    void SetAlpha(float a) { color.a = a; }

    // Whether a point in local space hits this graphic (its rectangle, unless a graphic says otherwise).
    virtual bool IsHit(Vector2 local) const;
    // Draws with the painter's current clip and alpha.
    virtual void Paint(UiPainter& painter) const = 0;

protected:
    template <class V>
    void ReflectGraphic(V& v) {
        v("color", color);
        v("raycastTarget", raycastTarget);
    }

private:
    std::shared_ptr<Material> material_;
    mutable std::shared_ptr<Material> defaultMaterial_;
};

}  // namespace eng
