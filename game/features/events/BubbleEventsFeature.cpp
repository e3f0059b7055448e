/*
 * Install adds a callback that passes the same shared storage to the airplane handler first and
 * the bidding handler second, so both work on one record.
 */
#include "game/features/events/BubbleEventsFeature.h"

#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/state/handlers/ParkRecordUsers.h"

namespace game {

void BubbleEventsFeature::Install() {
    ParkRecordUsers::Instance().Add([](std::shared_ptr<GamePlayStorageModel> storage) {
        AirplaneBubbleDataHandler::Instance().Init(storage);
        BiddingTaskDataHandler::Instance().Init(storage);
    });
}

}  // namespace game
