/*
 * Draws one tile from its own copy of an order. Init stores the order and the board, then sets the
 * look, the head and the reward; later the board switches the tile between plain and selected, and
 * both ways end in ShowLook. A tap is only reported to the board, which decides on the selection.
 * Changes to the stored order do not reach the copy by themselves.
 */
#include "game/features/orders/orders/OrderSystemItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/WaiterConfigMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/features/orders/orders/OrderSystemItemParent.h"

namespace game {

namespace {

void SetActive(const eng::Ref<eng::GameObject>& go, bool active) {
    if (go) go->SetActive(active);
}

}  // namespace

void OrderSystemItem::Init(const Order& order, OrderSystemItemParent* board) {
    data = order;
    mgr = board;
    // Has to come before SetOrderState, because the looks are hidden by walking this list.
    ObjPressInList();
    SetOrderState();
    SetIconImgAndCoinNum();
    // Each call adds a listener, so a tile should be initialised once.
    if (tickBtn) tickBtn->onClick.AddListener(eng::Delegate<>::Method(this, &OrderSystemItem::OnTick));
}

void OrderSystemItem::ObjPressInList() {
    objs = {unOrderObj, tickUnOrderObj, canGainObj, tickCanGainObj,
            advertisOrderObj, tickAdvertisOrderObj, canGain_chObj, tickCanGain_chObj};
}

void OrderSystemItem::SetAllStateImgLose() {
    for (const auto& look : objs) SetActive(look, false);
}

// Hides all looks before showing the right one, so no earlier state remains visible. A claimable
// order lights two objects, the other cases one. The last branch takes whatever is left, such as
// ad orders.
void OrderSystemItem::ShowLook(bool selected) {
    SetAllStateImgLose();
    const float scale = selected ? 1.1f : 1.0f;
    eng::Tweens::Scale(transform(), {scale, scale, 1}, 0.2f)->SetEase(eng::Ease::OutBack);
    if (data.orderType == OrderTypeEnum::Material && data.orderState == OrderStateEnum::UnComplete) {
        SetActive(selected ? tickUnOrderObj : unOrderObj, true);
    } else if (data.orderType == OrderTypeEnum::Material && data.orderState == OrderStateEnum::Complete) {
        SetActive(selected ? tickCanGainObj : canGainObj, true);
        SetActive(selected ? tickCanGain_chObj : canGain_chObj, true);
    } else {
        SetActive(selected ? tickAdvertisOrderObj : advertisOrderObj, true);
    }
}

void OrderSystemItem::SetOrderState() { ShowLook(false); }

void OrderSystemItem::SetStateToTickUnOrder() { ShowLook(true); }

// Shows either the guest's head or the waiter's and hides the other. If the id has no config row,
// the image keeps the sprite it had.
void OrderSystemItem::SetIconImgAndCoinNum() {
    if (data.orderType == OrderTypeEnum::Material) {
        if (waiterIconImg) waiterIconImg->gameObject().SetActive(false);
        if (materialIconImg) {
            materialIconImg->gameObject().SetActive(true);
            if (const GuestConfig* guest = GuestConfigMgr::Instance().GetGuestConfigById(data.guestId))
                CommonClassExtension::SetCongratulateGainPraiseHeadIcon(materialIconImg.Get(), guest->skin);
        }
        SetCoinNumTxt();
        return;
    }
    if (materialIconImg) materialIconImg->gameObject().SetActive(false);
    if (waiterIconImg) {
        waiterIconImg->gameObject().SetActive(true);
        if (const WaiterConfig* waiter = WaiterConfigMgr::Instance().GetWaiterConfigById(data.waiterId))
            CommonClassExtension::SetGuestHeadSpriteAsync(waiterIconImg.Get(), waiter->img);
    }
}

void OrderSystemItem::SetCoinNumTxt() {
    if (coinNumTxt) {
        coinNumTxt->gameObject().SetActive(true);
        coinNumTxt->SetText(data.rewardCoinValue.num.GetShowString());
    }
}

void OrderSystemItem::OnTick() {
    if (mgr) mgr->OnTileTicked(*this);
}

}  // namespace game
