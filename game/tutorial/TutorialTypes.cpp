#include "game/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/tutorial/Tutorial1.h"
#include "game/tutorial/Tutorial2.h"
#include "game/tutorial/Tutorial3.h"
#include "game/tutorial/Tutorial4.h"
#include "game/tutorial/TutorialCatalog.h"
#include "game/tutorial/TutorialMaterialGather.h"
#include "game/tutorial/TutorialOrder.h"
#include "game/tutorial/TutorialSkiLowBeltLineUp.h"
#include "game/tutorial/TutorialTreasureHunt.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialOverlay.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

void RegisterTutorialTypes() {
    eng::TypeRegistry::Register<TutorialMgr>("TutorialMgr");
    eng::TypeRegistry::Register<TutorialOverlay>("TutorialOverlay");
}

void OfferReadyTutorials() {
    TutorialCatalog& catalog = TutorialCatalog::Instance();
    const bool park = TutorialSeams::IsWired<ITutorialCamera>() && TutorialSeams::IsWired<ITutorialZones>() &&
                      TutorialSeams::IsWired<ITutorialGuests>();
    if (park && TutorialSeams::IsWired<ITutorialNewer1Guest>())
        catalog.Add(TutorialKeyEnum::newer1, TutorialCatalog::ComponentFactory<Tutorial1>());
    if (park && TutorialSeams::IsWired<ITutorialUpgradeWindows>()) {
        catalog.Add(TutorialKeyEnum::newer2, TutorialCatalog::ComponentFactory<Tutorial2>());
        catalog.Add(TutorialKeyEnum::newer3, TutorialCatalog::ComponentFactory<Tutorial3>());
    }
    if (park && TutorialSeams::IsWired<ITutorialMascot>() && TutorialSeams::IsWired<ITutorialMainTask>())
        catalog.Add(TutorialKeyEnum::newer4, TutorialCatalog::ComponentFactory<Tutorial4>());
    const bool featurePage = TutorialSeams::IsWired<ITutorialCamera>() &&
                             TutorialSeams::IsWired<ITutorialCameraFocus>() &&
                             TutorialSeams::IsWired<ITutorialRightBottomButtons>();
    if (featurePage && TutorialSeams::IsWired<ITutorialMaterialGather>())
        catalog.Add(TutorialKeyEnum::materialGather, TutorialCatalog::ComponentFactory<TutorialMaterialGather>());
    if (park && featurePage && TutorialSeams::IsWired<ITutorialBeltLineUp>() && TutorialSeams::IsWired<ITutorialQuickUpgrade>())
        catalog.Add(TutorialKeyEnum::skiLowBeltLineUp, TutorialCatalog::ComponentFactory<TutorialSkiLowBeltLineUp>());
    if (featurePage && TutorialSeams::IsWired<ITutorialOrders>())
        catalog.Add(TutorialKeyEnum::order, TutorialCatalog::ComponentFactory<TutorialOrder>());
    if (featurePage && TutorialSeams::IsWired<ITutorialTreasureHunt>())
        catalog.Add(TutorialKeyEnum::treasureHunt, TutorialCatalog::ComponentFactory<TutorialTreasureHunt>());
}

}  // namespace game
