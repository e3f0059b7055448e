/*
 * Registers the game's component classes by name with the engine's type registry and then connects
 * the seams between systems. RegisterGameTypes is the single entry point: it calls three local
 * helpers for the core, park and main page classes and, for the rest, the registration functions
 * that the feature folders supply. A feature can thus add a class in its own list without a change
 * here, while a new feature list has to be called from here.
 */
#include "game/startup/GameTypes.h"

#include "engine/data/TypeRegistry.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/localisation/LocalizationSpriteScript.h"
#include "game/core/localisation/LocalizationText.h"
#include "game/core/net/HttpUtil.h"
#include "game/startup/GameScene.h"
#include "game/startup/InitScene.h"
#include "game/startup/MainMgr.h"
#include "game/startup/SeamWiring.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowTypes.h"
#include "game/effects/EffectTypes.h"
#include "game/features/events/BubbleEventTypes.h"
#include "game/features/events/EventTypes.h"
#include "game/features/orders/OrdersTypes.h"
#include "game/features/orders/collections/CollectionsTypes.h"
#include "game/guests/GuestTypes.h"
#include "game/guests/bubbles/GuestBubbleTypes.h"
#include "game/guests/paths/PathTypes.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/scene/ParkSceneTypes.h"
#include "game/park/scene/SortingOrderMgr.h"
#include "game/park/zones/ActivityZoneTypes.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/ServiceDeviceTypes.h"
#include "game/park/zones/ZoneTypes.h"
#include "game/services/SdkCallBackHandler.h"
#include "game/treasurehunt/TreasureHuntTypes.h"
#include "game/tutorial/TutorialTypes.h"
#include "game/ui/GameUI.h"
#include "game/ui/GeneralWindowTypes.h"
#include "game/ui/MainPageTypes.h"
#include "game/ui/OfflineProfitWindow.h"
#include "game/ui/Plot.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/QuickUpgradeBtn.h"
#include "game/ui/RightBottomButtonMgr.h"
#include "game/ui/TopBar.h"
#include "game/ui/upgrade/UpgradeWindowTypes.h"

namespace game {
namespace {

// The string is the key and is written out separately from the class, so renaming a class in code
// leaves its registered name as it was. Whatever looks a type up by name depends on that string.
void RegisterCoreTypes() {
    eng::TypeRegistry::Register<MainMgr>("MainMgr");
    eng::TypeRegistry::Register<InitScene>("InitScene");
    eng::TypeRegistry::Register<GameScene>("GameScene");
    eng::TypeRegistry::Register<TimeMgr>("TimeMgr");
    eng::TypeRegistry::Register<GameAssetsMgr>("GameAssetsMgr");
    eng::TypeRegistry::Register<ObjPoolMgr>("ObjPoolMgr");
    eng::TypeRegistry::Register<AudioMgr>("AudioMgr");
    eng::TypeRegistry::Register<HttpUtil>("HttpUtil");
    eng::TypeRegistry::Register<LocalizationText>("LocalizationText");
    eng::TypeRegistry::Register<LocalizationSpriteScript>("LocalizationSpriteScript");
    // The window classes keep a list of their own, which is called here as part of the core group.
    RegisterWindowTypes();
    eng::TypeRegistry::Register<SdkCallBackHandler>("SdkCallBackHandler");
}

// CameraFocusMgr, MainZoneMgr and SortingOrderMgr are also among the managers that GameScene
// initialises through their instance pointers; one that is not in the scene shows up there as an
// error line.
void RegisterParkTypes() {
    eng::TypeRegistry::Register<InputTargetCamera>("InputTargetCamera");
    eng::TypeRegistry::Register<CameraFocusMgr>("CameraFocusMgr");
    eng::TypeRegistry::Register<MainZoneMgr>("MainZoneMgr");
    eng::TypeRegistry::Register<SortingOrderMgr>("SortingOrderMgr");
    RegisterActivityZoneTypes();
    RegisterTutorialTypes();
}

// Local to this file and separate from RegisterMainPageUiTypes, which comes from an included
// header; RegisterGameTypes has to call both.
void RegisterMainPageTypes() {
    eng::TypeRegistry::Register<GameUI>("GameUI");
    eng::TypeRegistry::Register<TopBar>("TopBar");
    eng::TypeRegistry::Register<QuickUpgradeBtn>("QuickUpgradeBtn");
    eng::TypeRegistry::Register<RightBottomButtonMgr>("RightBottomButtonMgr");
    eng::TypeRegistry::Register<PraiseAndProfitStateMgr>("PraiseAndProfitStateMgr");
    eng::TypeRegistry::Register<Plot>("Plot");
    eng::TypeRegistry::Register<OfflineProfitWindow>("OfflineProfitWindow");
}

}  // namespace

// Meant to run before anything asks the registry for one of these names, since a type is unknown
// to it until its line here has run.
void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterParkTypes();
    RegisterOrdersTypes();
    RegisterBubbleEventTypes();
    RegisterCollectionsTypes();
    RegisterParkSceneTypes();
    RegisterZoneTypes();
    RegisterServiceDeviceTypes();
    RegisterPathTypes();
    RegisterGuestTypes();
    RegisterGuestBubbleTypes();
    RegisterMainPageTypes();
    RegisterGeneralWindowTypes();
    RegisterUpgradeWindowTypes();
    RegisterTreasureHuntTypes();
    RegisterMainPageUiTypes();
    RegisterEffectTypes();
    RegisterEventTypes();
    // Not a registration: it runs last, when all the type lists above have been entered.
    WireSeams();
}

}  // namespace game
