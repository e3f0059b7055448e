/*
 * Starts the configuration layer by calling Init on one table manager after another, each reached
 * through its singleton. No result is checked, so the caller is not told here whether a table
 * loaded.
 */
#include "game/core/config/MainConfigMgr.h"

#include "game/core/config/AirplaneBubbleConfigMgr.h"
#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/config/FunctionCardConfigMgr.h"
#include "game/core/config/GuestBadBehaviourConfigMgr.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/config/PublicityBubbleConfigMgr.h"
#include "game/core/config/ResidentAdConfigMgr.h"
#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/config/TreasureChestConfigMgr.h"
#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/core/config/WaiterConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"

namespace game {

// Run this before any row is looked up: managers such as ItemConfigMgr hold empty vectors until
// their Init.
void MainConfigMgr::Init() {
    GuestConfigMgr::Instance().Init();
    GuestBadBehaviourConfigMgr::Instance().Init();
    DeviceConfigMgr::Instance().Init();
    BuildingConfigMgr::Instance().Init();
    ZoneConfigMgr::Instance().Init();
    PraiseValueConfigMgr::Instance().Init();
    ResidentAdConfigMgr::Instance().Init();
    // Task texts read the building, device and zone tables only when GetDesc runs, so loading the
    // tasks does not depend on those tables.
    MainTaskConfigMgr::Instance().Init();
    ItemConfigMgr::Instance().Init();
    BiddingConfigMgr::Instance().Init();
    // Material rows are paired with item rows at lookup time, so both tables must be filled before
    // the first lookup, in either order.
    MaterialConfigMgr::Instance().Init();
    WaiterConfigMgr::Instance().Init();
    FunctionCardConfigMgr::Instance().Init();
    SnowSculptureConfigMgr::Instance().Init();
    TreasureChestConfigMgr::Instance().Init();
    TreasureHuntConfigMgr::Instance().Init();
    AirplaneBubbleConfigMgr::Instance().Init();
    PublicityBubbleConfigMgr::Instance().Init();
    EvaluationSystemConfigMgr::Instance().Init();
}

}  // namespace game
