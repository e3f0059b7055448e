/*
 * Turns the object's destruction into the release of every registration still under its key.
 */
#include "game/core/windows/MainPageOccupier.h"

#include "engine/core/GameObject.h"
#include "game/core/windows/MainPageOccupyMgr.h"

namespace game {

void MainPageOccupier::OnDestroy() {
    MainPageOccupyMgr::Instance().ReleaseAllOf(MainPageOccupyMgr::OccupierKey(gameObject()));
}

}  // namespace game
