/*
 * Registers the tutorial manager and overlay as engine types and fills the catalog with the
 * tutorials that can run. A tutorial enters the catalog under its key, with a factory for its
 * component, when the seams tested for it are wired. Wiring is read at the moment
 * `OfferReadyTutorials` runs, so the seams have to be wired before that call.
 */
#include "game/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/tutorial/Tutorial1.h"
#include "game/tutorial/Tutorial2.h"
#include "game/tutorial/Tutorial3.h"
#include "game/tutorial/Tutorial4.h"
#include "game/tutorial/TutorialBadBehaviour.h"
#include "game/tutorial/TutorialCatalog.h"
#include "game/tutorial/TutorialMaterialGather.h"
#include "game/tutorial/TutorialOrder.h"
#include "game/tutorial/TutorialSkiLowBeltLineUp.h"
#include "game/tutorial/TutorialTreasureHunt.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialOverlay.h"
#include "game/tutorial/seams/TutorialFeatureSeams.h"
#include "game/tutorial/TutorialEvaluation.h"
#include "game/tutorial/TutorialHotSell.h"
#include "game/tutorial/TutorialSchoolBus.h"
#include "game/tutorial/TutorialAirPlane.h"
#include "game/tutorial/TutorialSnowSculpture.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialOverlay.h"
#include "game/tutorial/seams/TutorialBadBehaviourUnwired.h"
#include "game/tutorial/seams/TutorialEvaluationUnwired.h"
#include "game/tutorial/seams/TutorialHotSellUnwired.h"
#include "game/tutorial/seams/TutorialSchoolBusUnwired.h"
#include "game/tutorial/seams/TutorialSeams.h"
#include "game/tutorial/seams/TutorialSnowSculptureUnwired.h"

namespace game {

// The single tutorials aren't registered by name here; they reach the catalog through
// `ComponentFactory`.
void RegisterTutorialTypes() {
    eng::TypeRegistry::Register<TutorialMgr>("TutorialMgr");
    eng::TypeRegistry::Register<TutorialOverlay>("TutorialOverlay");
}

// The conditions are independent, so one missing seam drops just the tutorials that need it.
// Without `ITutorialGuests`, for example, `park` is false and newer1 to newer4 and
// skiLowBeltLineUp are left out, while treasureHunt can still be added.
void OfferReadyTutorials() {
    TutorialCatalog& catalog = TutorialCatalog::Instance();
    const bool park = TutorialSeams::IsWired<ITutorialCamera>() && TutorialSeams::IsWired<ITutorialZones>() &&
                      TutorialSeams::IsWired<ITutorialGuests>();
    if (park && TutorialSeams::IsWired<ITutorialNewer1Guest>())
        catalog.Add(TutorialKeyEnum::newer1, TutorialCatalog::ComponentFactory<Tutorial1>());
    // These two share one condition, so they are offered or left out together.
    if (park && TutorialSeams::IsWired<ITutorialUpgradeWindows>()) {
        catalog.Add(TutorialKeyEnum::newer2, TutorialCatalog::ComponentFactory<Tutorial2>());
        catalog.Add(TutorialKeyEnum::newer3, TutorialCatalog::ComponentFactory<Tutorial3>());
    }
    if (park && TutorialSeams::IsWired<ITutorialMascot>() && TutorialSeams::IsWired<ITutorialMainTask>())
        catalog.Add(TutorialKeyEnum::newer4, TutorialCatalog::ComponentFactory<Tutorial4>());
    // For tutorials that start from the right bottom buttons; it needs neither zones nor guests.
    const bool featurePage = TutorialSeams::IsWired<ITutorialCamera>() &&
                             TutorialSeams::IsWired<ITutorialRightBottomButtons>();
    if (featurePage && TutorialSeams::IsWired<ITutorialMaterialGather>())
        catalog.Add(TutorialKeyEnum::materialGather, TutorialCatalog::ComponentFactory<TutorialMaterialGather>());
    // The one entry that needs both groups: with the camera counted once, six seams must be wired.
    if (park && featurePage && TutorialSeams::IsWired<ITutorialBeltLineUp>() && TutorialSeams::IsWired<ITutorialQuickUpgrade>())
        catalog.Add(TutorialKeyEnum::skiLowBeltLineUp, TutorialCatalog::ComponentFactory<TutorialSkiLowBeltLineUp>());
    if (featurePage && TutorialSeams::IsWired<ITutorialOrders>())
        catalog.Add(TutorialKeyEnum::order, TutorialCatalog::ComponentFactory<TutorialOrder>());
    // Matches what `TutorialTreasureHunt` fetches: the camera, the button group and the hunt
    // itself. A new `Get` of another seam there needs its test added here.
    if (featurePage && TutorialSeams::IsWired<ITutorialTreasureHunt>())
        catalog.Add(TutorialKeyEnum::treasureHunt, TutorialCatalog::ComponentFactory<TutorialTreasureHunt>());
    // The remaining tutorials need the camera and their own seams, but not the button group, zones
    // or guests.
    const bool camera = TutorialSeams::IsWired<ITutorialCamera>();
    if (camera && TutorialSeams::IsWired<ITutorialSnowSculpture>())
        catalog.Add(TutorialKeyEnum::snowSculpture, TutorialCatalog::ComponentFactory<TutorialSnowSculpture>());
    if (camera && TutorialSeams::IsWired<ITutorialHotSell>())
        catalog.Add(TutorialKeyEnum::hotSell, TutorialCatalog::ComponentFactory<TutorialHotSell>());
    if (camera && TutorialSeams::IsWired<ITutorialSchoolBus>())
        catalog.Add(TutorialKeyEnum::schoolBus, TutorialCatalog::ComponentFactory<TutorialSchoolBus>());
    // Needs five seams in all; with the mail box alone unwired, the tutorial is not offered.
    if (camera && TutorialSeams::IsWired<ITutorialMisbehaviour>() && TutorialSeams::IsWired<ITutorialPraiseText>() &&
        TutorialSeams::IsWired<ITutorialPraiseBar>() && TutorialSeams::IsWired<ITutorialMailBox>())
        catalog.Add(TutorialKeyEnum::badBehaviour, TutorialCatalog::ComponentFactory<TutorialBadBehaviour>());
    if (camera && TutorialSeams::IsWired<ITutorialEvaluation>())
        catalog.Add(TutorialKeyEnum::evaluation, TutorialCatalog::ComponentFactory<TutorialEvaluation>());
    if (camera && TutorialSeams::IsWired<ITutorialAirPlane>())
        catalog.Add(TutorialKeyEnum::airPlane, TutorialCatalog::ComponentFactory<TutorialAirPlane>());
}

}  // namespace game
