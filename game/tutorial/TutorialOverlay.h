#pragma once
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace game {

class WindowMgr;

// What every tutorial draws with, laid out in the main page's space (750 wide, origin at the screen centre): a
// full-screen mask, a word box, a one-shot catcher of a tap anywhere with its line inviting the tap, a finger, four
// edge strips around a click hole and a container that lifts interface objects above the mask. All hidden at first.
class TutorialOverlay : public eng::Component {
public:
    using Action = std::function<void()>;
    static constexpr float kHalfWidth = 375;

    eng::Ref<eng::Image> mask;
    eng::Ref<eng::GameObject> wordContainer;
    eng::Ref<eng::Text> wordText;
    eng::Ref<eng::Button> fullScreenClickMask;
    eng::Ref<eng::Text> clickToContinueText;
    eng::Ref<eng::GameObject> finger;
    eng::Ref<eng::GameObject> fixSortingOrderUIContainer;
    eng::Ref<eng::GameObject> clickMaskParent;
    eng::Ref<eng::RectTransform> upClickMask;
    eng::Ref<eng::RectTransform> downClickMask;
    eng::Ref<eng::RectTransform> leftClickMask;
    eng::Ref<eng::RectTransform> rightClickMask;

    template <class V>
    void Reflect(V& v) {
        v("mask", mask);
        v("wordContainer", wordContainer);
        v("wordText", wordText);
        v("fullScreenClickMask", fullScreenClickMask);
        v("clickToContinueText", clickToContinueText);
        v("finger", finger);
        v("fixSortingOrderUIContainer", fixSortingOrderUIContainer);
        v("clickMaskParent", clickMaskParent);
        v("upClickMask", upClickMask);
        v("downClickMask", downClickMask);
        v("leftClickMask", leftClickMask);
        v("rightClickMask", rightClickMask);
    }

    // Alpha `opacity` (colour kept); catches taps exactly when `isBlockInput`. Opacity 0 with blocking is an
    // invisible blocker; 0.7 without blocking darkens and lets taps through.
    void ShowMask(float opacity, bool isBlockInput);
    void HideMask();
    bool IsMaskShown() const;

    // Where an interface element is in the overlay's space. Both live on the main page, so this holds also in the
    // frame of a camera jump, before the page has followed the camera.
    eng::Vector2 LocalPosOfUi(const eng::GameObject& element) const;

    void ShowWordByLocalPos(const std::string& content, eng::Vector2 localPos);
    void ShowWordByWorldPos(const std::string& content, eng::Vector3 worldPos);
    void FitWordContainer();
    void HideWord();
    // Whether the word box as shown comes within `gap` of the line inviting a tap, while that line shows.
    bool WordReachesContinueLine(float gap) const;

    // The next tap anywhere runs `clickHandler` once; a second bind before that tap replaces the first.
    void BindOnceClickMask(Action clickHandler, bool isShowContinueText);
    // The word at `localPos` over a mask of `opacity` that blocks input; a tap hides both, then runs the handler.
    void CommonShowWordAndClick(const std::string& word, eng::Vector2 localPos, Action clickHandler, float opacity,
                                bool isShowContinueText);

    void ShowFinger(eng::Vector3 worldPos, eng::Vector3 offset);
    void HideFinger();

    // Only a `width` x `height` hole around `localPos` lets taps through; the dim, when shown, leaves it clear.
    void ShowClickMask(eng::Vector2 localPos, float width, float height);
    void HideClickMask();

    // Lifts an interface object above the mask, keeping its place on screen; an object already lifted keeps its
    // first home. A lifted part of a window goes back into it when the window is removed, so it goes with it. One
    // lifted only to be shown lets taps through to the mask under it until it goes back, so a "tap anywhere" on it
    // is not taken as one of its own.
    void HighLightUi(eng::GameObject* go, bool showOnly = false);
    void ResumeHighLightUi(eng::GameObject* go);
    eng::GameObject* HighLightUIWithClone(eng::GameObject* go);
    void ResumeHighLightUIWithClone(eng::GameObject* go);
    void HighLightSprite(eng::GameObject* go);
    void ResumeHighLightSprite(eng::GameObject* go);

    size_t LiftedCount();

    void OnDestroy() override;

private:
    struct Lifted {
        eng::Ref<eng::RectTransform> rect;
        eng::Ref<eng::Transform> home;
        // The group that stopped the object taking taps while it is shown, and whether it took them before.
        eng::Ref<eng::CanvasGroup> quieted;
        bool blockedBefore = true;
    };
    struct RaisedSprite {
        eng::Ref<eng::SpriteRenderer> renderer;
        std::string layer;
    };

    // Lifted objects destroyed meanwhile leave the list, and so do those whose home is gone, which go with it; the
    // container hides once none is left.
    void DropDeadLifts();
    // Back into its home, taking taps as before.
    static void PutBack(const Lifted& lifted);
    // Puts back every lifted object that came from inside `window`, as the window is removed.
    void OnWindowClose(eng::GameObject* window);
    void WatchWindowRemovals();
    void StopWatchingWindowRemovals();
    // The dim moves from the mask onto the strips while the hole is shown, so the hole stays clear.
    void ApplyDim();
    static void SetWidth(eng::RectTransform* strip, float width);
    static void SetHeight(eng::RectTransform* strip, float height);

    std::vector<Lifted> _highLightUiDict;
    std::vector<RaisedSprite> _spriteDict;
    float maskOpacity_ = 0;
    eng::Ref<WindowMgr> watchedWindows_;
};

}  // namespace game
