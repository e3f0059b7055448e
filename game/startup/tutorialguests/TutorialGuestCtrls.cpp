/*
 * Ties each scripted tutorial behaviour kind to a factory for its controller. A controller is
 * built only when its factory is called with a guest, so each call yields a separate one with its
 * own state.
 */
#include "game/startup/tutorialguests/TutorialGuestCtrls.h"

#include <memory>

#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/startup/tutorialguests/GuestTutorialBadBehaviourCtrl.h"
#include "game/startup/tutorialguests/GuestTutorialAirPlaneBehaviourCtrl.h"
#include "game/startup/tutorialguests/GuestTutorialNewer1BehaviourCtrl.h"
#include "game/startup/tutorialguests/GuestTutorialNewer2BehaviourCtrl.h"
#include "game/startup/tutorialguests/GuestTutorialQuickUpdateBehaviourCtrl.h"

namespace game {

void RegisterTutorialGuestCtrls() {
    // Shared ownership is required: controllers such as this one call `shared_from_this` to guard
    // their callbacks, which works only on an object held by a `shared_ptr`.
    GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum::Tutorial1, [](Guest* guest) {
        return std::make_shared<GuestTutorialNewer1BehaviourCtrl>(guest);
    });
    GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum::Tutorial2, [](Guest* guest) {
        return std::make_shared<GuestTutorialNewer2BehaviourCtrl>(guest);
    });
    GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum::TutorialBadBehaviour, [](Guest* guest) {
        return std::make_shared<GuestTutorialBadBehaviourCtrl>(guest);
    });
    GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum::TutorialAirPlane, [](Guest* guest) {
        return std::make_shared<GuestTutorialAirPlaneBehaviourCtrl>(guest);
    });
    // The upgrade kind belongs to the controller named after the quick update.
    GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum::TutorialUpgrade, [](Guest* guest) {
        return std::make_shared<GuestTutorialQuickUpdateBehaviourCtrl>(guest);
    });
}

}  // namespace game
