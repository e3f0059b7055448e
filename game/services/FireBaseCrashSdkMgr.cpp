/*
 * Hands out the one shared FireBaseCrashSdkMgr through the engine's singleton helper.
 */
#include "game/services/FireBaseCrashSdkMgr.h"

#include "engine/core/Singleton.h"

namespace game {

FireBaseCrashSdkMgr& FireBaseCrashSdkMgr::Instance() {
    return eng::SingletonInstance<FireBaseCrashSdkMgr>();
}

}  // namespace game
