#pragma once
#include <memory>

#include "engine/render/Texture.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/WritableTexture.h"

namespace eng {

// A texture drawn over the rectangle as it is (no sprite, no slicing): a downloaded picture, or pixels written at
// run time through a WritableTexture.
class RawImage : public Graphic {
public:
    std::shared_ptr<Texture> texture;
    // The part of the texture shown, in fractions with the origin at the bottom-left.
    Rect uvRect{0, 0, 1, 1};

    // Shows these pixels; call again after changing them.
    void SetPixels(WritableTexture& pixels) { texture = pixels.Apply(); }
    void Paint(UiPainter& painter) const override;

    template <class V>
    void Reflect(V& v) {
        ReflectGraphic(v);
    }
};

}  // namespace eng
