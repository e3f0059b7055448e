/*
 * Paints the texture as one tinted quad, or nothing without a RectTransform.
 */
#include "engine/ui/RawImage.h"

#include "engine/ui/UiPainter.h"

namespace eng {

void RawImage::Paint(UiPainter& painter) const {
    RectTransform* rt = rectTransform();
    if (rt) painter.Quad(transform(), rt->rect(), color, texture.get(), uvRect);
}

}  // namespace eng
