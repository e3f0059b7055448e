/*
 * Keeps what the event wants apart from what is on screen. ShowBubble and HideBubble record the
 * wish in originShouldShowBtn, while a hot sell only switches the button object and leaves the
 * wish alone. A show asked for during a hot sell is thus remembered and the button appears at its
 * end.
 */
#include "game/ui/EventBubbleBase.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/ui/IMainPageQueries.h"

namespace game {

void EventBubbleBase::Awake() {
    EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Method(this, &EventBubbleBase::OnHotSellStateChange));
}

void EventBubbleBase::OnDestroy() {
    EventMgr::Instance().hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &EventBubbleBase::OnHotSellStateChange));
}

eng::GameObject* EventBubbleBase::ButtonObject() const {
    return openWindowButton ? &openWindowButton->gameObject() : nullptr;
}

void EventBubbleBase::Init() {
    if (openWindowButton)
        openWindowButton->onClick.AddListener(
            eng::Delegate<>::Lambda(this, "EventBubbleBase.OnButtonClicked", [this] { OnButtonClicked(); }));
    // Also clears the wish, so a ShowBubble made before Init is forgotten.
    HideBubble();
}

void EventBubbleBase::ShowBubble() {
    originShouldShowBtn = true;
    if (IMainPageQueries::Get().IsInHotSell() || !openWindowButton) return;
    openWindowButton->gameObject().SetActive(true);
    // The pulse loops without end, so a repeated show must stop the old one before starting
    // another on the same scale.
    if (zoomDTAni) zoomDTAni->Kill();
    zoomDTAni = eng::Tweens::Scale(openWindowButton->transform(), {1.2f, 1.2f, 1}, 1);
    zoomDTAni->SetLoops(-1, eng::LoopType::Yoyo);
}

void EventBubbleBase::HideBubble() {
    originShouldShowBtn = false;
    if (!openWindowButton) return;
    openWindowButton->gameObject().SetActive(false);
    if (zoomDTAni) zoomDTAni->Kill();
    zoomDTAni = nullptr;
    // A killed pulse leaves the scale anywhere between 1 and 1.2.
    openWindowButton->transform().SetLocalScale(eng::Vector3::one());
}

void EventBubbleBase::OnHotSellStateChange(bool isStart) {
    eng::GameObject* button = ButtonObject();
    if (!button) return;
    if (isStart)
        button->SetActive(false);
    else if (originShouldShowBtn)
        button->SetActive(true);
}

}  // namespace game
