#include "game/park/scene/ParkSceneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/park/scene/SortingOrderFixer.h"

namespace game {

void RegisterParkSceneTypes() {
    eng::TypeRegistry::Register<SortingOrderFixer>("SortingOrderFixer");
}

}  // namespace game
