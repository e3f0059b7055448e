#include "game/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/tutorial/Tutorial1.h"
#include "game/tutorial/Tutorial2.h"
#include "game/tutorial/Tutorial3.h"
#include "game/tutorial/TutorialCatalog.h"
#include "game/tutorial/TutorialEvaluation.h"
#include "game/tutorial/TutorialHotSell.h"
#include "game/tutorial/TutorialSchoolBus.h"
#include "game/tutorial/TutorialSnowSculpture.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialOverlay.h"
#include "game/tutorial/seams/TutorialEvaluationStandIn.h"
#include "game/tutorial/seams/TutorialHotSellStandIn.h"
#include "game/tutorial/seams/TutorialSchoolBusStandIn.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/TutorialSnowSculptureStandIn.h"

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
    const bool camera = TutorialSeams::IsWired<ITutorialCamera>();
    if (camera && TutorialSeams::IsWired<ITutorialSnowSculpture>())
        catalog.Add(TutorialKeyEnum::snowSculpture, TutorialCatalog::ComponentFactory<TutorialSnowSculpture>());
    if (camera && TutorialSeams::IsWired<ITutorialHotSell>())
        catalog.Add(TutorialKeyEnum::hotSell, TutorialCatalog::ComponentFactory<TutorialHotSell>());
    if (camera && TutorialSeams::IsWired<ITutorialSchoolBus>())
        catalog.Add(TutorialKeyEnum::schoolBus, TutorialCatalog::ComponentFactory<TutorialSchoolBus>());
    if (camera && TutorialSeams::IsWired<ITutorialEvaluation>())
        catalog.Add(TutorialKeyEnum::evaluation, TutorialCatalog::ComponentFactory<TutorialEvaluation>());
}

}  // namespace game
