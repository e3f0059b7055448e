/*
 * A tap passes two gates: canClick, which starts false, and a check that a contract is signed.
 */
#include "game/features/events/BiddingShop.h"

#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/BiddingWindowOpener.h"

namespace game {

void BiddingShop::OnClick() {
    if (canClick && BiddingTaskDataHandler::Instance().IsSigned()) BiddingWindowOpener::OpenForSignedContract();
}

}  // namespace game
