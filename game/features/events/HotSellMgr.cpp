#include "game/features/events/HotSellMgr.h"

#include "game/core/windows/MainPageOccupyMgr.h"

namespace game {

void HotSellMgr::Init() {
    MainPageOccupyMgr::Instance().SetHotSellQuery([] { return Instance().isInHotSell; });
}

}  // namespace game
