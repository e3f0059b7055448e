/*
 * Draws the shared parts of a tutorial: a dimming mask, a word box, a finger, a one-time click
 * catcher, a hole framed by four strips, and UI elements moved into a container of their own.
 * Steps show the parts they need and hide them again, while the catcher closes itself on its
 * click. The dimming depends on both the mask and the hole, so a change to either ends in
 * ApplyDim. A lifted element is remembered with its old parent until it is put back, which a
 * closing window also triggers for elements taken from it.
 */
#include "game/tutorial/TutorialOverlay.h"

#include <algorithm>

#include "engine/data/TemplateInstantiator.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {
namespace {

// Both overloads skip an unset part, so an overlay lacking one still works with the rest.
void SetActive(eng::GameObject* go, bool active) {
    if (go) go->SetActive(active);
}

template <class T>
void SetActive(const eng::Ref<T>& part, bool active) {
    if (T* p = part.Get()) p->gameObject().SetActive(active);
}

}  // namespace

// ---- mask ----

void TutorialOverlay::ShowMask(float opacity, bool isBlockInput) {
    eng::Image* image = mask.Get();
    if (!image) return;
    // The opacity and the active state below must be in place before ApplyDim, which reads both.
    maskOpacity_ = opacity;
    image->raycastTarget = isBlockInput;
    image->gameObject().SetActive(true);
    ApplyDim();
}

void TutorialOverlay::HideMask() {
    SetActive(mask, false);
    ApplyDim();
}

bool TutorialOverlay::IsMaskShown() const {
    const eng::Image* image = mask.Get();
    return image && image->gameObject().activeSelf();
}

// Only one layer carries the dim, since two would darken the screen twice. At opacity 0.7 with the
// hole open the strips get 0.7 and the mask 0; with the hole closed it is the other way round. A
// hidden mask gives 0 for both.
void TutorialOverlay::ApplyDim() {
    eng::Image* image = mask.Get();
    eng::GameObject* strips = clickMaskParent.Get();
    const bool hole = strips && strips->activeSelf();
    const float dim = IsMaskShown() ? maskOpacity_ : 0;
    if (image) image->SetAlpha(hole ? 0 : dim);
    for (eng::RectTransform* strip : {upClickMask.Get(), downClickMask.Get(), leftClickMask.Get(),
                                      rightClickMask.Get()})
        if (strip)
            if (auto* look = strip->gameObject().GetComponent<eng::Image>()) look->SetAlpha(hole ? dim : 0);
}

// ---- word box ----

eng::Vector2 TutorialOverlay::LocalPosOfUi(const eng::GameObject& element) const {
    const eng::Vector3 local = transform().InverseTransformPoint(element.transform().position());
    return {local.x, local.y};
}

void TutorialOverlay::ShowWordByLocalPos(const std::string& content, eng::Vector2 localPos) {
    eng::GameObject* box = wordContainer.Get();
    if (!box) return;
    box->transform().SetLocalPosition({localPos.x, localPos.y, 0});
    box->SetActive(true);
    if (eng::Text* text = wordText.Get()) text->text = content;
    // Fitted last, once the box is active and holds the new text.
    FitWordContainer();
}

void TutorialOverlay::ShowWordByWorldPos(const std::string& content, eng::Vector3 worldPos) {
    eng::GameObject* box = wordContainer.Get();
    if (!box) return;
    box->transform().SetPosition(worldPos);
    box->SetActive(true);
    if (eng::Text* text = wordText.Get()) text->text = content;
    FitWordContainer();
}

void TutorialOverlay::FitWordContainer() {
    if (eng::GameObject* box = wordContainer.Get()) TutorialSeams::MainPage().FitWordBoard(*box);
}

void TutorialOverlay::HideWord() { SetActive(wordContainer.Get(), false); }

bool TutorialOverlay::WordReachesContinueLine(float gap) const {
    eng::GameObject* box = wordContainer.Get();
    eng::Text* line = clickToContinueText.Get();
    // Visibility is checked up the hierarchy, because an active box under a hidden parent is not
    // on screen and cannot collide.
    if (!box || !line || !box->activeInHierarchy() || !line->gameObject().activeInHierarchy()) return false;
    auto* boxRect = dynamic_cast<eng::RectTransform*>(&box->transform());
    auto* lineRect = dynamic_cast<eng::RectTransform*>(&line->transform());
    if (!boxRect || !lineRect) return false;
    eng::Vector3 boxCorners[4];
    eng::Vector3 lineCorners[4];
    boxRect->GetWorldCorners(boxCorners);
    lineRect->GetWorldCorners(lineCorners);
    // Compared in the overlay's own space, where the gap is measured.
    const float boxBottom = transform().InverseTransformPoint(boxCorners[0]).y;
    const float boxTop = transform().InverseTransformPoint(boxCorners[1]).y;
    const float lineBottom = transform().InverseTransformPoint(lineCorners[0]).y;
    const float lineTop = transform().InverseTransformPoint(lineCorners[1]).y;
    // An overlap test on height alone, with the line widened by the gap at both ends. For a box
    // from 100 to 200 and a line from 40 to 80, a gap of 30 gives 100 < 110 and 200 > 10, so they
    // touch; a gap of 10 fails at 100 < 90.
    return boxBottom < lineTop + gap && boxTop > lineBottom - gap;
}

// ---- catcher ----

void TutorialOverlay::BindOnceClickMask(Action clickHandler, bool isShowContinueText) {
    eng::Button* catcher = fullScreenClickMask.Get();
    if (!catcher) return;
    SetActive(clickToContinueText, isShowContinueText);
    // The catcher serves one handler at a time: a new binding replaces an unclicked one, whose
    // action is then not run.
    catcher->onClick.RemoveAllListeners();
    catcher->gameObject().SetActive(true);
    eng::Ref<eng::Button> self(catcher);
    catcher->onClick.AddListener(eng::Delegate<>::Lambda(catcher, "tutorialOnceClick", [self, clickHandler] {
        if (eng::Button* button = self.Get()) {
            // The catcher is released before clickHandler runs, so a handler that binds the next
            // click does not lose it to this cleanup.
            button->onClick.RemoveAllListeners();
            button->gameObject().SetActive(false);
        }
        if (clickHandler) clickHandler();
    }));
}

void TutorialOverlay::CommonShowWordAndClick(const std::string& word, eng::Vector2 localPos, Action clickHandler,
                                             float opacity, bool isShowContinueText) {
    ShowWordByLocalPos(word, localPos);
    ShowMask(opacity, true);
    eng::Ref<TutorialOverlay> self(this);
    BindOnceClickMask(
        [self, clickHandler] {
            // The word and mask go down before the caller's handler, which may put up its own for
            // the next step.
            if (TutorialOverlay* overlay = self.Get()) {
                overlay->HideWord();
                overlay->HideMask();
            }
            if (clickHandler) clickHandler();
        },
        isShowContinueText);
}

// ---- finger ----

void TutorialOverlay::ShowFinger(eng::Vector3 worldPos, eng::Vector3 offset) {
    eng::GameObject* hand = finger.Get();
    if (!hand) return;
    hand->transform().SetPosition(worldPos + offset);
    hand->SetActive(true);
}

void TutorialOverlay::HideFinger() { SetActive(finger.Get(), false); }

// ---- click hole ----

void TutorialOverlay::SetWidth(eng::RectTransform* strip, float width) {
    // A hole that reaches past the screen edge makes the computed size negative; it is held at 0,
    // and the other dimension stays as it was.
    if (strip) strip->SetSizeDelta({std::max(0.0f, width), strip->sizeDelta().y});
}

void TutorialOverlay::SetHeight(eng::RectTransform* strip, float height) {
    if (strip) strip->SetSizeDelta({strip->sizeDelta().x, std::max(0.0f, height)});
}

// Each strip fills the space from its screen edge to the hole. On a screen 2000 high, a hole of
// 350 centred at y 100 gives an upper strip of 1000 - 100 - 175 = 725 and a lower one of 100 +
// 1000 - 175 = 925, and 725 + 350 + 925 is the full 2000.
void TutorialOverlay::ShowClickMask(eng::Vector2 localPos, float width, float height) {
    SetActive(clickMaskParent.Get(), true);
    const float halfHeight = TutorialSeams::MainPage().ScreenHeight() / 2;
    SetWidth(leftClickMask.Get(), localPos.x + kHalfWidth - width / 2);
    SetWidth(rightClickMask.Get(), kHalfWidth - localPos.x - width / 2);
    SetHeight(upClickMask.Get(), halfHeight - localPos.y - height / 2);
    SetHeight(downClickMask.Get(), localPos.y + halfHeight - height / 2);
    ApplyDim();
}

void TutorialOverlay::HideClickMask() {
    SetActive(clickMaskParent.Get(), false);
    ApplyDim();
}

// ---- lifting ----

void TutorialOverlay::DropDeadLifts() {
    // A lift is dead when the element or its old parent is gone. An element that outlived its
    // parent has nowhere to return to, so it is destroyed.
    std::erase_if(_highLightUiDict, [](const Lifted& l) {
        eng::RectTransform* rect = l.rect.Get();
        if (rect && !l.home.Get()) eng::GameObject::Destroy(&rect->gameObject());
        return !rect || !l.home.Get();
    });
    if (_highLightUiDict.empty()) SetActive(fixSortingOrderUIContainer.Get(), false);
}

void TutorialOverlay::OnWindowClose(eng::GameObject* window) {
    if (!window) return;
    // Elements taken from the closing window go back into it and share its fate. Left in the
    // container, they would lose their home and fall to a later DropDeadLifts. Entries that are
    // already dead are left to the call below.
    std::erase_if(_highLightUiDict, [window](const Lifted& l) {
        eng::RectTransform* rect = l.rect.Get();
        eng::Transform* home = l.home.Get();
        if (!rect || !home || !home->IsChildOf(window->transform())) return false;
        PutBack(l);
        return true;
    });
    DropDeadLifts();
}

void TutorialOverlay::WatchWindowRemovals() {
    WindowMgr* windows = WindowMgr::instance;
    // Subscribes once per WindowMgr; when another instance has taken over, the pointers differ and
    // the listener is added there.
    if (!windows || watchedWindows_.Get() == windows) return;
    watchedWindows_ = eng::Ref<WindowMgr>(windows);
    windows->windowCloseEvent.AddListener(GameObjEvent::Listener::Method(this, &TutorialOverlay::OnWindowClose));
}

void TutorialOverlay::StopWatchingWindowRemovals() {
    if (WindowMgr* windows = watchedWindows_.Get())
        windows->windowCloseEvent.RemoveListener(GameObjEvent::Listener::Method(this, &TutorialOverlay::OnWindowClose));
    watchedWindows_ = {};
}

void TutorialOverlay::OnDestroy() { StopWatchingWindowRemovals(); }

size_t TutorialOverlay::LiftedCount() {
    DropDeadLifts();
    return _highLightUiDict.size();
}

void TutorialOverlay::PutBack(const Lifted& lifted) {
    // `quieted` is set only by a showOnly lift, so other elements keep their raycast setting
    // untouched.
    if (eng::CanvasGroup* group = lifted.quieted.Get()) group->blocksRaycasts = lifted.blockedBefore;
    if (eng::RectTransform* rect = lifted.rect.Get()) rect->SetParent(lifted.home.Get(), true);
}

void TutorialOverlay::HighLightUi(eng::GameObject* go, bool showOnly) {
    if (!go) {
        LogUtil::LogWarn("HighLightUI error, go is null");
        return;
    }
    auto* rect = dynamic_cast<eng::RectTransform*>(&go->transform());
    eng::GameObject* container = fixSortingOrderUIContainer.Get();
    if (!rect || !container) {
        LogUtil::LogWarn("HighLightUI error, go is null");
        return;
    }
    DropDeadLifts();
    // A second lift would note the container as the element's home, and the real parent would be
    // lost.
    const bool lifted = std::any_of(_highLightUiDict.begin(), _highLightUiDict.end(),
                                    [&](const Lifted& l) { return l.rect.Get() == rect; });
    if (lifted) {
        LogUtil::LogWarn("HighLightUI: " + go->name() + " is lifted already");
        return;
    }
    // The parent has to be noted here, before SetParent below changes it.
    Lifted lift{eng::Ref<eng::RectTransform>(rect), eng::Ref<eng::Transform>(rect->parent()), {}, true};
    // A showOnly element is seen but takes no taps. The earlier blocksRaycasts value is kept for
    // PutBack; a CanvasGroup added here stays on the element.
    if (showOnly) {
        eng::CanvasGroup* group = go->GetComponent<eng::CanvasGroup>();
        if (!group) group = go->AddComponent<eng::CanvasGroup>();
        lift.quieted = eng::Ref<eng::CanvasGroup>(group);
        lift.blockedBefore = std::exchange(group->blocksRaycasts, false);
    }
    _highLightUiDict.push_back(lift);
    WatchWindowRemovals();
    container->SetActive(true);
    rect->SetParent(&container->transform(), true);
}

void TutorialOverlay::ResumeHighLightUi(eng::GameObject* go) {
    if (!go) {
        LogUtil::LogWarn("ResumeHighLightUI error, go is null");
        return;
    }
    DropDeadLifts();
    auto it = std::find_if(_highLightUiDict.begin(), _highLightUiDict.end(),
                           [&](const Lifted& l) { return l.rect.Get() == &go->transform(); });
    if (it == _highLightUiDict.end()) {
        LogUtil::LogWarn("ResumeHighLightUI error, rt is null");
        return;
    }
    PutBack(*it);
    _highLightUiDict.erase(it);
    // Called again because the list may now be empty, in which case the container is hidden.
    DropDeadLifts();
}

// The original stays in place. The copy is not entered in _highLightUiDict, so the caller keeps
// the pointer and hands it to ResumeHighLightUIWithClone, which destroys it.
eng::GameObject* TutorialOverlay::HighLightUIWithClone(eng::GameObject* go) {
    eng::GameObject* container = fixSortingOrderUIContainer.Get();
    if (!go || !container) return nullptr;
    container->SetActive(true);
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(*go, &container->transform());
    copy->transform().SetPosition(go->transform().position());
    return copy;
}

void TutorialOverlay::ResumeHighLightUIWithClone(eng::GameObject* go) {
    if (go) eng::GameObject::Destroy(go);
    SetActive(fixSortingOrderUIContainer.Get(), false);
}

void TutorialOverlay::HighLightSprite(eng::GameObject* go) {
    eng::SpriteRenderer* renderer = go ? go->GetComponent<eng::SpriteRenderer>() : nullptr;
    if (!renderer) {
        LogUtil::LogWarn("HighLightSprite error, go is null");
        return;
    }
    // Drops this renderer's older entry and those of destroyed sprites, so a renderer has at most
    // one saved layer.
    std::erase_if(_spriteDict, [&](const RaisedSprite& s) { return s.renderer.Get() == renderer || !s.renderer.Get(); });
    _spriteDict.push_back({eng::Ref<eng::SpriteRenderer>(renderer), renderer->sortingLayerName});
    renderer->sortingLayerName = "Top";
}

void TutorialOverlay::ResumeHighLightSprite(eng::GameObject* go) {
    if (!go) {
        LogUtil::LogWarn("ResumeHighLightSprite error, go is null");
        return;
    }
    eng::SpriteRenderer* renderer = go->GetComponent<eng::SpriteRenderer>();
    if (!renderer) {
        LogUtil::LogWarn("ResumeHighLightSprite error, sprite is null");
        return;
    }
    // A sprite that was never raised has no entry here and keeps its current layer.
    for (const RaisedSprite& s : _spriteDict)
        if (s.renderer.Get() == renderer) renderer->sortingLayerName = s.layer;
}

}  // namespace game
