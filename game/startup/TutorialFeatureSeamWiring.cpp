/*
 * Registers one new adapter for each of six feature tutorial interfaces.
 */
#include "game/startup/TutorialFeatureSeamWiring.h"

#include <memory>

#include "game/startup/TutorialBeltLineUpAdapter.h"
#include "game/startup/TutorialMaterialGatherAdapter.h"
#include "game/startup/TutorialOrdersAdapter.h"
#include "game/startup/TutorialQuickUpgradeAdapter.h"
#include "game/startup/TutorialRightBottomButtonsAdapter.h"
#include "game/startup/TutorialTreasureHuntAdapter.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"

namespace game {

void WireFeatureTutorialSeams() {
    // The template argument names the interface the adapter is registered under, so it must be
    // given explicitly: the argument's own type is the concrete class.
    TutorialSeams::Install<ITutorialRightBottomButtons>(std::make_shared<TutorialRightBottomButtonsAdapter>());
    TutorialSeams::Install<ITutorialOrders>(std::make_shared<TutorialOrdersAdapter>());
    TutorialSeams::Install<ITutorialMaterialGather>(std::make_shared<TutorialMaterialGatherAdapter>());
    TutorialSeams::Install<ITutorialBeltLineUp>(std::make_shared<TutorialBeltLineUpAdapter>());
    TutorialSeams::Install<ITutorialQuickUpgrade>(std::make_shared<TutorialQuickUpgradeAdapter>());
    // Each adapter is a separate object, and none of these calls uses the result of another, so
    // their order carries no data.
    TutorialSeams::Install<ITutorialTreasureHunt>(std::make_shared<TutorialTreasureHuntAdapter>());
}

}  // namespace game
