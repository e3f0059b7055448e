#include "game/services/AdMgr.h"

#include "engine/core/Singleton.h"

namespace game {

AdMgr& AdMgr::Instance() {
    return eng::SingletonInstance<AdMgr>();
}

}  // namespace game
