#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The baked path cache and the index of path nodes by id. Init will read the built-in resource "ZonePathData"
// once path finding exists; until then there is nothing to index.
class PathFindingStorageMgr {
public:
    static PathFindingStorageMgr& Instance() { return eng::SingletonInstance<PathFindingStorageMgr>(); }
    void Init() {}
};

}  // namespace game
