/*
 * Keeps a text equal to the owned coins by listening to coinChange from Awake until OnDestroy,
 * where an equal delegate is built again to unsubscribe.
 */
#include "game/ui/CoinStrip.h"

#include "game/core/events/EventMgr.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

void CoinStrip::Awake() {
    EventMgr::Instance().coinChange.AddListener(eng::Delegate<>::Method(this, &CoinStrip::UpdateText));
}

void CoinStrip::OnDestroy() {
    EventMgr::Instance().coinChange.RemoveListener(eng::Delegate<>::Method(this, &CoinStrip::UpdateText));
}

void CoinStrip::UpdateText() {
    if (text) text->SetText(ItemDataHandler::Instance().GetOwnCoin().GetShowString());
}

}  // namespace game
