#include "game/tutorial/TutorialTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/tutorial/TutorialOverlay.h"

namespace game {

void RegisterTutorialTypes() {
    eng::TypeRegistry::Register<TutorialMgr>("TutorialMgr");
    eng::TypeRegistry::Register<TutorialOverlay>("TutorialOverlay");
}

}  // namespace game
