/*
 * Supplies the one shared HttpMgr through the engine's singleton holder.
 */
#include "game/core/net/HttpMgr.h"

#include "engine/core/Singleton.h"

namespace game {

HttpMgr& HttpMgr::Instance() {
    return eng::SingletonInstance<HttpMgr>();
}

}  // namespace game
