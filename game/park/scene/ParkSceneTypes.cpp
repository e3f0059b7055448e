/*
 * Registers five of the park scene's types, each under a string equal to its class name. The
 * culling grid is not registered here, since GuestGridOptimize::Init adds it in code.
 */
#include "game/park/scene/ParkSceneTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/park/input/InputHandlerEnter.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"
#include "game/park/scene/SortingOrderFixer.h"
#include "game/park/scene/SortingOrderSetHelper.h"

namespace game {

void RegisterParkSceneTypes() {
    // The string is separate from the class: renaming the class does not change the name it is
    // registered under.
    eng::TypeRegistry::Register<SortingOrderFixer>("SortingOrderFixer");
    eng::TypeRegistry::Register<GameSceneObjMgr>("GameSceneObjMgr");
    eng::TypeRegistry::Register<SceneObjClickListener>("SceneObjClickListener");
    eng::TypeRegistry::Register<SortingOrderSetHelper>("SortingOrderSetHelper");
    eng::TypeRegistry::Register<InputHandlerEnter>("InputHandlerEnter");
}

}  // namespace game
