/*
 * Enters the park events' classes in the type registry, each under its own class name as a string.
 * The single function keeps nothing itself: the registry carries the result, so the call has to
 * come before a template or scene file that uses these names is read.
 */
#include "game/features/events/EventTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/features/events/ResidentAdMgr.h"
#include "game/features/events/boosts/AddCoinByAdWindow.h"
#include "game/features/events/boosts/AddStarByAdWindow.h"
#include "game/features/events/boosts/ResidentAdWindow.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellConfirmWindow.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/features/events/hotsell/HotSellPage1.h"
#include "game/features/events/hotsell/HotSellPage2.h"
#include "game/features/events/hotsell/HotSellPageAnim1.h"
#include "game/features/events/hotsell/HotSellPageAnim2.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/features/events/schoolbus/SchoolGuestAdWindow.h"

namespace game {

void RegisterEventTypes() {
    // A class that is to be found by name needs both its header above and a line here; the include
    // alone registers nothing.
    eng::TypeRegistry::Register<ResidentAdMgr>("ResidentAdMgr");
    eng::TypeRegistry::Register<HotSellAirBall>("HotSellAirBall");
    eng::TypeRegistry::Register<HotSellPage>("HotSellPage");
    // The numbered pages and their animation classes are separate entries, so registering
    // HotSellPage does not cover them.
    eng::TypeRegistry::Register<HotSellPage1>("HotSellPage1");
    eng::TypeRegistry::Register<HotSellPageAnim1>("HotSellPageAnim1");
    eng::TypeRegistry::Register<HotSellPage2>("HotSellPage2");
    eng::TypeRegistry::Register<HotSellPageAnim2>("HotSellPageAnim2");
    eng::TypeRegistry::Register<HotSellFinishWindow>("HotSellFinishWindow");
    eng::TypeRegistry::Register<HotSellConfirmWindow>("HotSellConfirmWindow");
    eng::TypeRegistry::Register<SchoolBus>("SchoolBus");
    eng::TypeRegistry::Register<SchoolGuestAdWindow>("SchoolGuestAdWindow");
    eng::TypeRegistry::Register<ResidentAdWindow>("ResidentAdWindow");
    eng::TypeRegistry::Register<AddStarByAdWindow>("AddStarByAdWindow");
    eng::TypeRegistry::Register<AddCoinByAdWindow>("AddCoinByAdWindow");
}

}  // namespace game
