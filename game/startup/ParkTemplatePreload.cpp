#include "game/startup/ParkTemplatePreload.h"

#include <cstring>
#include <string>

#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/config/GizmosPrefabPathEnum.h"
#include "game/effects/EffectContentChecker.h"
#include "game/effects/EffectKeyEnum.h"

namespace game {
namespace {

struct WarmPool {
    const char* key;
    int count;
};

// The most instances of each pooled effect a full park (every zone open, guests at capacity, all events) had out
// at once over five minutes, with a little room.
constexpr WarmPool kWarmPools[] = {
    {EffectKeyEnum::getCoin, 12},
    {EffectKeyEnum::getCoinTextEffect2, 6},
    {EffectKeyEnum::getCoinTextEffect, 2},
    {EffectKeyEnum::skiTrail, 6},
    {EffectKeyEnum::birdEffect, 2},
    {EffectKeyEnum::snowDrop, 2},
    {EffectKeyEnum::fishJump, 2},
    {EffectKeyEnum::hotSellGuestCoin, 4},
    {EffectKeyEnum::hotSellTextEffect, 2},
    {EffectKeyEnum::getPraiseStarEffect1, 2},
    {EffectKeyEnum::showTextEffect, 2},
    {EffectKeyEnum::zoneUnlock, 2},
    {EffectKeyEnum::deviceUpgrade, 2},
    {EffectKeyEnum::AirplaneGetCoinEffect, 2},
};

// The park's own templates outside the effects: event props and the gizmos over guests and buildings.
constexpr const char* kParkTemplates[] = {
    "HotSellAirBall.prefab",
    "ExclamationMarks.prefab",
    "GuestEmojiRenderer.prefab",
    "SchoolBus.prefab",
};
constexpr const char* kGizmos[] = {
    GizmosPrefabPathEnum::sceneObjClickHandler,      GizmosPrefabPathEnum::overHeadQuarrelAnim,
    GizmosPrefabPathEnum::guestBubbleTips,           GizmosPrefabPathEnum::badBehaviourObj,
    GizmosPrefabPathEnum::airplane,                  GizmosPrefabPathEnum::guestBubbleForBadBehaviour,
    GizmosPrefabPathEnum::guestCommonBubble,         GizmosPrefabPathEnum::guestWordBubble,
};

void LoadIfShipped(const std::string& address) {
    if (eng::AssetCatalog::Exists(address)) eng::Assets::Load(address, nullptr);
}

}  // namespace

int ParkTemplatePreload::WarmCount(const char* effectKey) {
    for (const WarmPool& pool : kWarmPools)
        if (std::strcmp(pool.key, effectKey) == 0) return pool.count;
    return 0;
}

void ParkTemplatePreload::Run() {
    if (GameAssetsMgr* assets = GameAssetsMgr::Instance())
        for (const std::string& key : EffectContentChecker::Keys())
            if (eng::AssetCatalog::Exists("Effect/" + key + ".prefab"))
                assets->PreLoadEffectPool(key, WarmCount(key.c_str()), nullptr, nullptr);
    for (const char* address : kParkTemplates) LoadIfShipped(address);
    for (const char* gizmo : kGizmos) LoadIfShipped(std::string("Gizmos/") + gizmo + ".prefab");
}

}  // namespace game
