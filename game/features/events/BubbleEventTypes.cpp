/*
 * Ties the event's component and window classes to the strings they are registered under. It holds
 * no state and does all its work in one call, which has to come before anything asks the registry
 * for one of these names.
 */
#include "game/features/events/BubbleEventTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/features/events/Airplane.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/BiddingBtn.h"
#include "game/features/events/BiddingItem.h"
#include "game/features/events/BiddingMan.h"
#include "game/features/events/BiddingShop.h"
#include "game/features/events/BiddingWindow.h"
#include "game/features/events/BiddingWindowGather.h"
#include "game/features/events/BiddingWindowWait.h"
#include "game/features/events/BiddingZoneMgr.h"
#include "game/features/events/PublicityWindow.h"

namespace game {

void RegisterBubbleEventTypes() {
    using eng::TypeRegistry;
    // Each string repeats its class name exactly. The two are not linked by the compiler, so
    // renaming a class leaves the old string in place until it is changed by hand.
    TypeRegistry::Register<Airplane>("Airplane");
    TypeRegistry::Register<AirplaneGiveMoneyEventMgr>("AirplaneGiveMoneyEventMgr");
    TypeRegistry::Register<BiddingZoneMgr>("BiddingZoneMgr");
    TypeRegistry::Register<BiddingMan>("BiddingMan");
    TypeRegistry::Register<BiddingShop>("BiddingShop");
    TypeRegistry::Register<BiddingBtn>("BiddingBtn");
    TypeRegistry::Register<BiddingWindow>("BiddingWindow");
    TypeRegistry::Register<BiddingItem>("BiddingItem");
    TypeRegistry::Register<BiddingWindowWait>("BiddingWindowWait");
    TypeRegistry::Register<BiddingWindowGather>("BiddingWindowGather");
    TypeRegistry::Register<PublicityWindow>("PublicityWindow");
}

}  // namespace game
