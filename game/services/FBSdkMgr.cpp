/*
 * Hands out the one shared FBSdkMgr through the engine's singleton helper.
 */
#include "game/services/FBSdkMgr.h"

#include "engine/core/Singleton.h"

namespace game {

FBSdkMgr& FBSdkMgr::Instance() {
    return eng::SingletonInstance<FBSdkMgr>();
}

}  // namespace game
