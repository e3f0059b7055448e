/*
 * Builds tweens that take one property of a UI component to an end value. The public methods
 * differ only in the getter and setter they hand to Linked, which wraps both so that they reach
 * the component through a Ref, and links the tween to that component.
 */
#include "engine/ui/UiTweens.h"

#include "engine/core/Ref.h"
#include "engine/tween/Tweens.h"

namespace eng {
namespace {

// A property of a component through Tweens::To, reading the default and writing nothing once it is gone.
template <class T, class C, class Get, class Set>
std::shared_ptr<Tweener<T>> Linked(C& component, Get get, Set set, T end, float duration) {
    // The tween keeps both lambdas after this call returns, so they capture a Ref instead of the
    // reference and look the component up again at each read or write.
    Ref<C> ref(&component);
    auto tween = Tweens::To<T>(
        [ref, get] {
            C* c = ref.Get();
            return c ? get(*c) : T{};
        },
        [ref, set](T value) {
            if (C* c = ref.Get()) set(*c, value);
        },
        end, duration);
    tween->SetLink(component);
    return tween;
}

}  // namespace

std::shared_ptr<Tweener<Vector2>> UiTweens::AnchorPos(RectTransform& rt, Vector2 end, float duration) {
    return Linked<Vector2>(rt, [](RectTransform& r) { return r.anchoredPosition(); },
                           [](RectTransform& r, Vector2 v) { r.SetAnchoredPosition(v); }, end, duration);
}

std::shared_ptr<Tweener<Vector2>> UiTweens::SizeDelta(RectTransform& rt, Vector2 end, float duration) {
    return Linked<Vector2>(rt, [](RectTransform& r) { return r.sizeDelta(); },
                           [](RectTransform& r, Vector2 v) { r.SetSizeDelta(v); }, end, duration);
}

std::shared_ptr<Tweener<Color>> UiTweens::ColorTo(Graphic& graphic, Color end, float duration) {
    return Linked<Color>(graphic, [](Graphic& g) { return g.color; }, [](Graphic& g, Color c) { g.color = c; },
                              end, duration);
}

std::shared_ptr<Tweener<float>> UiTweens::Fade(Graphic& graphic, float endAlpha, float duration) {
    // Only the alpha is touched, so red, green and blue set by other code during the fade stay. A
    // ColorTo on the same graphic writes alpha as well, and the two would overwrite each other.
    return Linked<float>(graphic, [](Graphic& g) { return g.color.a; }, [](Graphic& g, float a) { g.color.a = a; },
                         endAlpha, duration);
}

std::shared_ptr<Tweener<float>> UiTweens::Fade(CanvasGroup& group, float endAlpha, float duration) {
    // Leaves the colours of the graphics below alone: the group's alpha is multiplied in as the
    // canvas is walked.
    return Linked<float>(group, [](CanvasGroup& g) { return g.alpha; }, [](CanvasGroup& g, float a) { g.alpha = a; },
                         endAlpha, duration);
}

std::shared_ptr<Tweener<float>> UiTweens::Fill(Image& image, float endAmount, float duration) {
    return Linked<float>(image, [](Image& i) { return i.fillAmount; }, [](Image& i, float v) { i.fillAmount = v; },
                         endAmount, duration);
}

}  // namespace eng
