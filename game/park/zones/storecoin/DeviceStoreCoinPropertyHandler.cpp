/*
 * Shows a bubble over a place that stores coins and pays them out on a tap. Init ties it to one
 * owner and id; from then on the owner's completed uses and hot sell changes both lead to
 * TryShowProgressBubble, which compares the store's fill rate with a threshold. OnClick empties
 * the store, plays the coin effects and hides the bubble until a later check passes the threshold
 * again.
 */
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/park/framework/ParkAnalytics.h"
#include "game/park/framework/ParkEffects.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {

void DeviceStoreCoinPropertyHandler::Awake() {
    EventMgr::Instance().hotSellStateChange.AddListener(
        eng::Delegate<bool>::Method(this, &DeviceStoreCoinPropertyHandler::OnHotSellStateChange));
}

void DeviceStoreCoinPropertyHandler::OnDestroy() {
    EventMgr::Instance().hotSellStateChange.RemoveListener(
        eng::Delegate<bool>::Method(this, &DeviceStoreCoinPropertyHandler::OnHotSellStateChange));
    // The owner is a plain pointer, so it must still be alive here for its event to be released.
    if (_parkObj)
        _parkObj->GetInteractCompleteEvent().RemoveListener(
            eng::Delegate<>::Method(this, &DeviceStoreCoinPropertyHandler::TryShowProgressBubble));
}

void DeviceStoreCoinPropertyHandler::Init(IGetInteractCompleteEvent* parkObj, parkObjIdEnum deviceId) {
    _parkObj = parkObj;
    _parkObjId = deviceId;
    if (_parkObj)
        _parkObj->GetInteractCompleteEvent().AddListener(
            eng::Delegate<>::Method(this, &DeviceStoreCoinPropertyHandler::TryShowProgressBubble));
    // Checks at once, so coins already stored show without waiting for the next use.
    TryShowProgressBubble();
}

bool DeviceStoreCoinPropertyHandler::IsFullMoney() const { return GamePlaySettlement::IsStoreCoinFull(_parkObjId); }

bool DeviceStoreCoinPropertyHandler::HasMoneyToCollect() const {
    return GamePlaySettlement::HasMoneyToCollect(_parkObjId);
}

void DeviceStoreCoinPropertyHandler::TryShowProgressBubble() {
    const float fill = GamePlaySettlement::GetStoreCoinFillRate(_parkObjId);
    SceneProgressBubble* bubble = progressBubble.Get();
    // The rate must exceed the threshold; one exactly equal to it keeps the bubble hidden.
    if (fill > GameConfig::storeCoinOverHeadShowRate) {
        gameObject().SetActive(true);
        if (bubble) bubble->Show(fill);
    } else {
        // Switches off its own object, yet the listeners stay registered until OnDestroy, so a
        // later event can switch it on again.
        gameObject().SetActive(false);
        if (bubble) bubble->Hide();
    }
}

void DeviceStoreCoinPropertyHandler::OnClick() {
    if (_parkObjId == parkObjIdEnum::VendingMachine1) ParkAnalytics::PickUpCoinFromVendingMachine1();
    if (_parkObjId == parkObjIdEnum::BuildingSkiLowBelt) ParkAnalytics::PickUpCoinFromLowSkiRoad();
    // Collected once and kept, since both coin effects need the amount after the store has been
    // paid out.
    const BigNumber amount = GamePlaySettlement::CollectStoreCoin(_parkObjId);
    SceneProgressBubble* bubble = progressBubble.Get();
    const eng::Vector3 at = bubble ? bubble->transform().position() : transform().position();
    IParkEffects& effects = ParkEffects::Get();
    effects.PlayGetCoinEffect(at, amount);
    effects.PlayGetCoinTextEffect(at, amount, ResidentAdDataHandler::Instance().GetProfitTimes());
    if (bubble) {
        bubble->Hide();
        // Set after Hide, which kills the pulse tween that would otherwise go on writing the
        // scale.
        bubble->transform().SetLocalScale({SceneProgressBubble::kPulseScale, SceneProgressBubble::kPulseScale, 1});
    }
    gameObject().SetActive(false);
    effects.PlayFlyCoinToCoinUIEffect(at, nullptr, nullptr);
}

}  // namespace game
