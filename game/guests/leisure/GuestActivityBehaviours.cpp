/*
 * Links itinerary kinds to factories that build the matching controller for a guest. Registering
 * builds no controller; the main controller holds the factories, so Register has to run before
 * guests reach these entries.
 */
#include "game/guests/leisure/GuestActivityBehaviours.h"

#include <memory>

#include "game/guests/badbehaviour/GuestBadFallBehaviourCtrl.h"
#include "game/guests/badbehaviour/GuestBadQuarrelBehaviourCtrl.h"
#include "game/guests/badbehaviour/GuestBadThrowRubbishBehaviourCtrl.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/guests/leisure/GuestPlayBehaviourCtrl.h"
#include "game/guests/leisure/GuestVendingMachineBehaviourCtrl.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayBehaviourCtrl.h"
#include "game/guests/leisure/food/GuestFoodZoneBehaviourCtrl.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureBehaviourCtrl.h"
#include "game/guests/leisure/shopping/GuestShoppingBehaviourCtrl.h"
#include "game/guests/tips/GuestGiveTipsForUnlockBehaviourCtrl.h"

namespace game {

namespace {

// The lambda captures nothing, since the type comes from the template argument; `Ctrl` must be
// constructible from a `Guest*`. Shared ownership is needed because the leisure controllers call
// shared_from_this when they wrap callbacks.
template <class Ctrl>
void Add(GuestBehaviorEnum kind) {
    GuestBehaviourMainCtrl::RegisterKeptCtrl(kind, [](Guest* guest) { return std::make_shared<Ctrl>(guest); });
}

}  // namespace

// Each kind appears once, so the order of these lines carries no meaning. A new activity built on
// this scheme needs its own line here.
void GuestActivityBehaviours::Register() {
    Add<GuestFoodZoneBehaviourCtrl>(GuestBehaviorEnum::Food);
    Add<GuestShoppingBehaviourCtrl>(GuestBehaviorEnum::Shopping);
    Add<GuestPlayBehaviourCtrl>(GuestBehaviorEnum::Play);
    Add<GuestVendingMachineBehaviourCtrl>(GuestBehaviorEnum::VendingMachine);
    Add<GuestSnowSculptureBehaviourCtrl>(GuestBehaviorEnum::SnowSculpture);
    Add<GuestEasyPlayBehaviourCtrl>(GuestBehaviorEnum::EasyPlay);
    Add<GuestGiveTipsForUnlockBehaviourCtrl>(GuestBehaviorEnum::GiveTipsForUnlockAndUpgrade);
    Add<GuestBadFallBehaviourCtrl>(GuestBehaviorEnum::Fall);
    Add<GuestBadThrowRubbishBehaviourCtrl>(GuestBehaviorEnum::ThrowRubbish);
    Add<GuestBadQuarrelBehaviourCtrl>(GuestBehaviorEnum::Quarrel);
}

}  // namespace game
