/*
 * Registers the node and path finder component types under their own class names, one call for
 * each type.
 */
#include "game/guests/paths/PathTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/guests/paths/PathFindingNode.h"

namespace game {

void RegisterPathTypes() {
    eng::TypeRegistry::Register<PathFindingNode>("PathFindingNode");
    eng::TypeRegistry::Register<PathFindingMgr>("PathFindingMgr");
}

}  // namespace game
