#include "game/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/tutorial/Tutorial1.h"
#include "game/tutorial/Tutorial2.h"
#include "game/tutorial/Tutorial3.h"
#include "game/tutorial/TutorialCatalog.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialOverlay.h"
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
}

}  // namespace game
