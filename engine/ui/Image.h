#pragma once
#include <memory>

#include "engine/render/Sprite.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/ILayoutElement.h"

namespace eng {

enum class ImageType { Simple = 0, Sliced = 1, Filled = 2 };
enum class FillMethod { Horizontal = 0, Vertical = 1, Radial360 = 2 };

// A sprite stretched over its rectangle, nine-sliced by the sprite's border, or filled part-way: from the left or
// right (fillOrigin 0/1), from the bottom or top (0/1), or round its centre starting at the bottom, right, top or
// left (0..3), clockwise unless told otherwise. Without a sprite it is a plain coloured rectangle. With the
// "ImgSolidColor" material it draws its sprite's silhouette in "_MainColor"; with "ImgFocusMask" it is a veil in
// "_MaskColor" at the opacity "_Transparency", see-through where its sprite is.
class Image : public Graphic, public ILayoutElement {
public:
    std::shared_ptr<Sprite> sprite;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Radial360;
    int fillOrigin = 0;
    float fillAmount = 1;
    bool fillClockwise = true;
    bool preserveAspect = false;

    void Paint(UiPainter& painter) const override;
    // The sprite's own size in UI units (zero without a sprite).
    float preferredWidth() const override;
    float preferredHeight() const override;
    // Sets the rectangle to the sprite's own size.
    void SetNativeSize();

    template <class V>
    void Reflect(V& v) {
        v("sprite", sprite);
        ReflectGraphic(v);
        v("imageType", type);  // "type" names the component in templates
        v("fillMethod", fillMethod);
        v("fillOrigin", fillOrigin);
        v("fillAmount", fillAmount);
        v("fillClockwise", fillClockwise);
        v("preserveAspect", preserveAspect);
    }

private:
    struct Look {
        const Texture* texture = nullptr;
        Color color;
        bool placeholder = false;
    };
    Look LookNow() const;
    Rect DrawRect() const;
    void PaintPlaceholderBox(UiPainter& painter, const Rect& r) const;
    void PaintSliced(UiPainter& painter, const Rect& r, const Look& look) const;
    void PaintFilled(UiPainter& painter, const Rect& r, const Look& look) const;

    mutable std::shared_ptr<Texture> silhouette_;
};

}  // namespace eng
