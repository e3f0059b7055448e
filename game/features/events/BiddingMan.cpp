/*
 * Drives the merchant's look: each state sets a bubble icon and a looping animation, and the state
 * with offers adds a light. Icons and lights arrive through callbacks, possibly after the state
 * has changed or the merchant is gone. _wantsLight records whether a light is still welcome, and
 * PlayIdleAnim withdraws that wish and returns any light held.
 */
#include "game/features/events/BiddingMan.h"

#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/assets/TexMgr.h"
#include "game/features/events/BiddingWindowOpener.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

void BiddingMan::OnClick() {
    if (canClick) BiddingWindowOpener::OpenForContract();
}

void BiddingMan::SetBubbleIcon(const std::string& name) {
    _bubbleIconName = name;
    // The callback holds the renderer's reference, not the merchant. A failed load leaves the
    // previous sprite in place, though the name is already updated.
    eng::Ref<eng::SpriteRenderer> icon = bubbleIcon;
    TexMgr::Instance().LoadGuestBubbleTexByName(name, [icon](GameAssetsMgr::SpritePtr sprite) {
        if (eng::SpriteRenderer* renderer = icon.Get(); renderer && sprite) renderer->sprite = sprite;
    });
}

void BiddingMan::PlayLoop(const char* animation) {
    if (skeAnim && skeAnim->animationState()) skeAnim->animationState()->SetAnimation(0, animation, true);
}

void BiddingMan::SetBubbleIconRaiseTask() {
    SetBubbleIcon("task_order");
    PlayCanReceiveAnim();
}

void BiddingMan::PlayCanReceiveAnim() {
    PlayLoop("stand1");
    // A light is already held or on its way; another request would overwrite the held reference
    // and leave the first light unreleased.
    if (_wantsLight) return;
    _wantsLight = true;
    eng::Ref<BiddingMan> self(this);
    BubbleEventServices::Get().PlayBiddingWaiterLightEffect(transform().position(), [self](eng::GameObject* light) {
        BiddingMan* man = self.Get();
        if (!light) return;
        if (!man || !man->_wantsLight) {
            ObjPoolMgr::Release(light);
            return;
        }
        man->_biddingWaiterLight = light;
    });
}

void BiddingMan::SetBubbleIconCountdown() {
    gameObject().SetActive(true);
    SetBubbleIcon("hourglass");
    PlayIdleAnim();
}

void BiddingMan::SetBubbleIconReward() {
    gameObject().SetActive(true);
    SetBubbleIcon("Coin");
    PlayIdleAnim();
}

void BiddingMan::PlayIdleAnim() {
    PlayLoop("stand");
    // Cleared for a light still on its way, while the next line handles one already here.
    // OnDestroy relies on both.
    _wantsLight = false;
    if (eng::GameObject* light = _biddingWaiterLight.Get()) ObjPoolMgr::Release(light);
    _biddingWaiterLight = nullptr;
}

}  // namespace game
