/*
 * Keeps the shared star bubble instance, starts its breathing button and answers a tap by opening
 * the ad window and hiding itself.
 */
#include "game/ui/StarBubble.h"

#include "engine/tween/Tweens.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"

namespace game {

void StarBubble::Awake() {
    instance = this;
    originShouldShowBtn = true;
    EventBubbleBase::Awake();
}

void StarBubble::OnDestroy() {
    if (instance == this) instance = nullptr;
    EventBubbleBase::OnDestroy();
}

void StarBubble::Init() {
    EventBubbleBase::Init();
    if (!openWindowButton) return;
    // Starts at 1.2 and yoyos to 1, one second each way, without end.
    eng::Tweens::Scale(openWindowButton->transform(), eng::Vector3::one(), 1)
        ->From({1.2f, 1.2f, 1})
        .SetLoops(-1, eng::LoopType::Yoyo);
}

void StarBubble::OnButtonClicked() {
    if (WindowMgr::instance)
        WindowMgr::instance->ShowAsync<WindowBase>(WindowPrefabKeyEnum::addStarByAdWindow, nullptr);
    // Hides even when there is no window manager to open the window.
    HideBubble();
}

}  // namespace game
