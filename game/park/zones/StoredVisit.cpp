/*
 * Settles one visit in a fixed order: the earnings are stored first, then the refresh event is
 * raised, then the coin effects play. Listeners to the event therefore run after the settlement.
 */
#include "game/park/zones/StoredVisit.h"

#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

BigNumber SettleStoredVisit(parkObjIdEnum store, Guest* guest, PlainEvent& stored, bool withText) {
    constexpr int kDefaultGuestId = 60001;
    const int guestId = guest ? guest->guestData.guestId : kDefaultGuestId;
    const BigNumber amount = GamePlaySettlement::SkiAndSettle(store, guestId);
    stored.Invoke();
    // Without a guest the effects play at a default-constructed position.
    const eng::Vector3 at = guest ? guest->GetPosition() : eng::Vector3{};
    ParkEffects::Get().PlayGetCoinEffect(at, amount);
    if (withText) ParkEffects::Get().PlayGetCoinTextEffect(at, amount, GamePlaySettlement::GetProfitAdditionForShow(guestId));
    return amount;
}

}  // namespace game
