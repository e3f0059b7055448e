#include "game/startup/ParkTemplatePreload.h"

#include <cstring>
#include <string>

#include "engine/anim/AnimationState.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/data/Template.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GizmosPrefabPathEnum.h"
#include "game/effects/EffectContentChecker.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/guests/emoji/GuestEmojiRenderer.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"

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
    {EffectKeyEnum::unlockDeviceDropEffect, 4},
    {EffectKeyEnum::reducePraiseValueTextEffect, 4},
    {EffectKeyEnum::skiFallSnow, 2},
    {EffectKeyEnum::biddingWaiterLightEffect, 1},
};

struct WarmTemplate {
    const char* address;
    int count;
};

// Objects over and on guests that come and go all through play, pooled under their template's address: as many as
// may show at once (the emoji limit; the word, reward and tips bubbles and the tap areas of waiting guests a full
// park had out at once, with room; the one hot-sell balloon of a cooldown).
constexpr WarmTemplate kPooledTemplates[] = {
    {GuestEmojiRenderer::kPoolKey, GameConfig::maxEmojiNum},
    {GuestBubbleWordView::kPoolKey, 8},
    {GuestBubbleView::kPoolKey, 4},
    {GuestBubbleTipsForUnlock::kPoolKey, 2},
    {SceneObjClickListener::kPoolKey, 4},
    {HotSellAirBall::kPoolKey, 1},
    {GameSceneObjMgr::kBadBehaviourObjPoolKey, 4},
};

// The park's own templates outside the effects: event props and the gizmos over guests and buildings.
constexpr const char* kParkTemplates[] = {
    "ExclamationMarks.prefab",
    "SchoolBus.prefab",
};
constexpr const char* kGizmos[] = {
    GizmosPrefabPathEnum::sceneObjClickHandler,      GizmosPrefabPathEnum::overHeadQuarrelAnim,
    GizmosPrefabPathEnum::guestBubbleTips,           GizmosPrefabPathEnum::badBehaviourObj,
    GizmosPrefabPathEnum::airplane,                  GizmosPrefabPathEnum::guestBubbleForBadBehaviour,
    GizmosPrefabPathEnum::guestCommonBubble,
};

void LoadIfShipped(const std::string& address) {
    if (eng::AssetCatalog::Exists(address)) eng::Assets::Load(address, nullptr);
}

void PoolIfShipped(const WarmTemplate& warm) {
    if (!eng::AssetCatalog::Exists(warm.address)) return;
    eng::Assets::Load<eng::Template>(warm.address, [warm](std::shared_ptr<eng::Template> origin) {
        if (ObjPoolMgr* pools = ObjPoolMgr::Instance(); pools && origin)
            pools->TryCreateObjPoll(warm.address, origin, warm.count);
    });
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
    for (const WarmTemplate& warm : kPooledTemplates) PoolIfShipped(warm);
    for (int emoji = 1; emoji < kGuestEmojiCount; ++emoji)
        TexMgr::Instance().LoadEmojiImg(static_cast<GuestEmojiEnum>(emoji), nullptr);
    for (int kind = 1; kind < kGuestBubbleKindCount; ++kind)
        TexMgr::Instance().LoadGuestBubbleImg(static_cast<GuestBubbleEnum>(kind), nullptr);
    eng::AnimationState::KeepEntryRoom();
}

}  // namespace game
