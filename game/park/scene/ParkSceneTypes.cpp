#include "game/park/scene/ParkSceneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/scene/SortingOrderFixer.h"

namespace game {

void RegisterParkSceneTypes() {
    eng::TypeRegistry::Register<SortingOrderFixer>("SortingOrderFixer");
    eng::TypeRegistry::Register<GameSceneObjMgr>("GameSceneObjMgr");
    eng::TypeRegistry::Register<SceneObjClickListener>("SceneObjClickListener");
}

}  // namespace game
