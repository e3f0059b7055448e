/*
 * Fills the engine's type registry with the hunt's windows, pages, board parts and award tiles in
 * one call. Each class is passed as a template argument, which is why its header is included here,
 * and is paired with a string key.
 */
#include "game/treasurehunt/TreasureHuntTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/treasurehunt/ChressTest.h"
#include "game/treasurehunt/GetCheckerboardComponent.h"
#include "game/treasurehunt/GoTreasureHuntWindow.h"
#include "game/treasurehunt/TreasureHuntAwardItem.h"
#include "game/treasurehunt/TreasureHuntAwardList.h"
#include "game/treasurehunt/TreasureHuntChessItem.h"
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"
#include "game/treasurehunt/TreasureHuntLevelAwardItem.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntPassLevelAwardWindowItem.h"
#include "game/treasurehunt/TreasureHuntPlate.h"
#include "game/treasurehunt/TreasureHuntSnowSculptureResolveWindow.h"
#include "game/treasurehunt/TreasureHuntTipsPage.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {

// The keys happen to equal the class names, but they are plain strings that the compiler does not
// check against the classes. Renaming a class leaves its key as it was, and templates that use the
// key depend on it staying the same. A new hunt component that templates refer to by name needs
// its own line here.
void RegisterTreasureHuntTypes() {
    eng::TypeRegistry::Register<GoTreasureHuntWindow>("GoTreasureHuntWindow");
    eng::TypeRegistry::Register<TreasureHuntWindow>("TreasureHuntWindow");
    eng::TypeRegistry::Register<TreasureHuntPlate>("TreasureHuntPlate");
    eng::TypeRegistry::Register<TreasureHuntChessItem>("TreasureHuntChessItem");
    eng::TypeRegistry::Register<GetCheckerboardComponent>("GetCheckerboardComponent");
    eng::TypeRegistry::Register<TreasureHuntAwardList>("TreasureHuntAwardList");
    eng::TypeRegistry::Register<TreasureHuntAwardItem>("TreasureHuntAwardItem");
    eng::TypeRegistry::Register<TreasureHuntGameOverWindow>("TreasureHuntGameOverWindow");
    eng::TypeRegistry::Register<TreasureHuntLoseWindow>("TreasureHuntLoseWindow");
    eng::TypeRegistry::Register<TreasureHuntViewAllGetAwardWindow>("TreasureHuntViewAllGetAwardWindow");
    eng::TypeRegistry::Register<TreasureHuntSnowSculptureResolveWindow>("TreasureHuntSnowSculptureResolveWindow");
    eng::TypeRegistry::Register<TreasureHuntTipsPage>("TreasureHuntTipsPage");
    eng::TypeRegistry::Register<TreasureHuntLevelAwardItem>("TreasureHuntLevelAwardItem");
    eng::TypeRegistry::Register<TreasureHuntPassLevelAwardWindowItem>("TreasureHuntPassLevelAwardWindowItem");
    eng::TypeRegistry::Register<ChressTest>("ChressTest");
}

}  // namespace game
