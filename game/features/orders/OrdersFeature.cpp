/*
 * Registers callbacks and objects that the rest of the game calls later; the two handlers receive
 * their storage only when the park record is handed out.
 */
#include "game/features/orders/OrdersFeature.h"

#include "game/core/config/MaterialConfigMgr.h"
#include "game/features/orders/OrdersParkCounters.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"
#include "game/state/handlers/ParkRecordUsers.h"

namespace game {

void OrdersFeature::Install() {
    auto& park = GamePlayDataHandler::Instance();
    ParkRecordUsers::Instance().Add([](std::shared_ptr<GamePlayStorageModel> storage) {
        MaterialDataHandler::Instance().Init(storage);
        OrderSystemDataHandler::Instance().Init(storage);
    });
    // The handler is looked up at each question, not captured here, so the predicate can be set
    // before the handler has its storage.
    MaterialConfigMgr::Instance().SetMaterialUnlockedPredicate(
        [](int itemId) { return MaterialDataHandler::Instance().IsMaterialUnlock(itemId); });
    MainDataHandler::Instance().SetParkCounters(std::make_shared<OrdersParkCounters>(park.SharedStorage()));
}

}  // namespace game
