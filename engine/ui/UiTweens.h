/*
 * Declares factories for tweens of position, size, colour, alpha and image fill, each taking the
 * component, the end value and a duration.
 */
#pragma once
#include <memory>

#include "engine/tween/Tweener.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"

namespace eng {

// Tweens of UI properties, each linked to its component (killed with it, found by TweenManager::Kill(&target)).
class UiTweens {
public:
    static std::shared_ptr<Tweener<Vector2>> AnchorPos(RectTransform& rt, Vector2 end, float duration);
    static std::shared_ptr<Tweener<Vector2>> SizeDelta(RectTransform& rt, Vector2 end, float duration);
    static std::shared_ptr<Tweener<eng::Color>> ColorTo(Graphic& graphic, eng::Color end, float duration);
    // Changes the alpha in this graphic's own colour; the CanvasGroup overload also fades the
    // graphics below the group, except under groups that ignore their parents.
    static std::shared_ptr<Tweener<float>> Fade(Graphic& graphic, float endAlpha, float duration);
    static std::shared_ptr<Tweener<float>> Fade(CanvasGroup& group, float endAlpha, float duration);
    static std::shared_ptr<Tweener<float>> Fill(Image& image, float endAmount, float duration);
};

}  // namespace eng
