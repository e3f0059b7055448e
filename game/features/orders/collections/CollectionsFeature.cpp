/*
 * Hooks the collections into the game: their four handlers get the park record when it is handed
 * out, item use and the sculpture economy get their implementations, and three events keep the
 * list of shown sculptures current. The event handlers reach the data through singletons, so they
 * need no owning object.
 */
#include "game/features/orders/collections/CollectionsFeature.h"

#include "game/core/events/EventMgr.h"
#include "game/features/orders/collections/CollectionsItemUse.h"
#include "game/features/orders/collections/FunctionCardDataHandler.h"
#include "game/features/orders/collections/IllustratedBookDataHandler.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/SnowSculptureEconomySources.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/ParkRecordUsers.h"
#include "game/state/rules/EconomySources.h"

namespace game {

namespace {

bool IsPedestal(parkObjIdEnum id) {
    // The range is half open: with a first pedestal of 10 and a count of 3, ids 10, 11 and 12 pass
    // and 13 does not.
    const int n = static_cast<int>(id);
    return n >= SnowSculptureDataHandler::kFirstPedestal &&
           n < SnowSculptureDataHandler::kFirstPedestal + SnowSculptureDataHandler::kPedestalCount;
}

void RebuildOnPedestal(parkObjIdEnum id) {
    // The returned list is dropped on purpose; the call is made for the rebuild it performs. Other
    // park objects are filtered out, as their unlocks and upgrades do not concern the pedestals.
    if (IsPedestal(id)) SnowSculptureDataHandler::Instance().GetShowOutSnowSculptureIdList();
}

}  // namespace

void CollectionsFeature::Install() {
    ParkRecordUsers::Instance().Add([](std::shared_ptr<GamePlayStorageModel> storage) {
        FunctionCardDataHandler::Instance().Init(storage);
        SnowSculptureDataHandler::Instance().Init(storage);
        IllustratedBookDataHandler::Instance().Init(storage);
        TreasureChestDataHandler::Instance().Init(storage);
    });
    // These objects are handed over at once, whereas the handlers above wait for the storage.
    ItemDataHandler::Instance().SetItemUseHandlers(std::make_shared<CollectionsItemUse>());
    EconomySources::SetSnowSculptures(std::make_shared<SnowSculptureEconomySources>());
    FollowShownSculptures();
}

// Until the sculpture exhibition rebuilds the shown list itself, the income follows it from here.
void CollectionsFeature::FollowShownSculptures() {
    auto& events = EventMgr::Instance();
    // The text name identifies the delegate, so each subscription has its own and must keep it for
    // removal to find the earlier one.
    auto onSculpture = eng::Delegate<int>::Static("Collections.RebuildShownOnSculpture", [](int) {
        SnowSculptureDataHandler::Instance().GetShowOutSnowSculptureIdList();
    });
    auto onUnlock = eng::Delegate<parkObjIdEnum>::Static("Collections.RebuildShownOnPedestalUnlock", RebuildOnPedestal);
    auto onUpgrade =
        eng::Delegate<parkObjIdEnum>::Static("Collections.RebuildShownOnPedestalUpgrade", RebuildOnPedestal);
    // Removing before adding keeps a repeated call from leaving two subscriptions, which would
    // rebuild the list twice per event.
    events.getSnowSculpture.RemoveListener(onSculpture);
    events.getSnowSculpture.AddListener(onSculpture);
    events.deviceUnlock.RemoveListener(onUnlock);
    events.deviceUnlock.AddListener(onUnlock);
    events.deviceUpgradeEvent.RemoveListener(onUpgrade);
    events.deviceUpgradeEvent.AddListener(onUpgrade);
}

}  // namespace game
