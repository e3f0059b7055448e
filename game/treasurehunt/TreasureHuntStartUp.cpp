/*
 * Queues a callback that passes the storage model on to the hunt's data handler once
 * ParkRecordUsers runs it.
 */
#include "game/treasurehunt/TreasureHuntStartUp.h"

#include "game/state/handlers/ParkRecordUsers.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"

namespace game {

void TreasureHuntStartUp::AddParkRecordUser() {
    ParkRecordUsers::Instance().Add(
        [](std::shared_ptr<GamePlayStorageModel> storage) { TreasureHuntDataHandler::Instance().Init(std::move(storage)); });
}

}  // namespace game
