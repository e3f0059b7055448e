#include "game/startup/ParkTemplatePreload.h"

#include <cstring>
#include <string>
#include <string_view>

#include "engine/anim/AnimationState.h"
#include "engine/assets/AssetCatalog.h"
#include "engine/assets/Assets.h"
#include "engine/data/Template.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/assets/TexMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GizmosPrefabPathEnum.h"
#include "game/effects/AirplaneGetCoinEffect.h"
#include "game/effects/BiddingWaiterLight.h"
#include "game/effects/EffectBase.h"
#include "game/effects/EffectContentChecker.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/GetCoinTextEffect.h"
#include "game/effects/GetCoinTextEffect2.h"
#include "game/effects/GetPraiseStarEffect1.h"
#include "game/effects/HotSellCoinTextEffect.h"
#include "game/effects/HotSellGuestCoinEffect.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/effects/ShowTextEffect.h"
#include "game/effects/SkiFallSnowEffect.h"
#include "game/effects/SkiTrailEffect.h"
#include "game/effects/UnlockDeviceDropEffect.h"
#include "game/effects/ZoneUnlockEffect.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/guests/bubbles/GuestBubbleTipsForUnlock.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/guests/bubbles/GuestBubbleWordView.h"
#include "game/guests/emoji/GuestEmojiRenderer.h"
#include "game/park/input/SceneObjClickListener.h"
#include "game/park/scene/GameSceneObjMgr.h"

namespace game {
namespace {

// Looks an object up for the component play takes it by. A class's first lookup on a component makes room for
// the answer it keeps, so it is done before play, on each pool's free objects, instead of at the first use.
using LookUpFn = void (*)(const eng::GameObject&);
template <class T>
void LookUp(const eng::GameObject& obj) {
    (void)obj.GetComponent<T>();
}

void LookUpFree(std::string_view poolKey, LookUpFn lookUp) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (ObjPool* pool = pools ? pools->Pool(poolKey) : nullptr) pool->ForEachFree(lookUp);
}

struct WarmPool {
    const char* key;
    int count;
    LookUpFn lookUp;
};

// The most instances of each pooled effect a full park (every zone open, guests at capacity, all events) had out
// at once over five minutes, with a little room; and the component the effect service fetches each by.
constexpr WarmPool kWarmPools[] = {
    {EffectKeyEnum::getCoin, 12, &LookUp<EffectBase>},
    {EffectKeyEnum::getCoinTextEffect2, 6, &LookUp<GetCoinTextEffect2>},
    {EffectKeyEnum::getCoinTextEffect, 2, &LookUp<GetCoinTextEffect>},
    {EffectKeyEnum::skiTrail, 6, &LookUp<SkiTrailEffect>},
    {EffectKeyEnum::birdEffect, 2, &LookUp<EffectBase>},
    {EffectKeyEnum::snowDrop, 2, &LookUp<EffectBase>},
    {EffectKeyEnum::fishJump, 2, &LookUp<EffectBase>},
    {EffectKeyEnum::hotSellGuestCoin, 4, &LookUp<HotSellGuestCoinEffect>},
    {EffectKeyEnum::hotSellTextEffect, 2, &LookUp<HotSellCoinTextEffect>},
    {EffectKeyEnum::getPraiseStarEffect1, 2, &LookUp<GetPraiseStarEffect1>},
    {EffectKeyEnum::showTextEffect, 2, &LookUp<ShowTextEffect>},
    {EffectKeyEnum::zoneUnlock, 2, &LookUp<ZoneUnlockEffect>},
    {EffectKeyEnum::deviceUpgrade, 2, &LookUp<EffectBase>},
    {EffectKeyEnum::AirplaneGetCoinEffect, 2, &LookUp<AirplaneGetCoinEffect>},
    {EffectKeyEnum::unlockDeviceDropEffect, 4, &LookUp<UnlockDeviceDropEffect>},
    {EffectKeyEnum::reducePraiseValueTextEffect, 4, &LookUp<ReducePraiseValueTextEffect>},
    {EffectKeyEnum::skiFallSnow, 2, &LookUp<SkiFallSnowEffect>},
    {EffectKeyEnum::biddingWaiterLightEffect, 1, &LookUp<BiddingWaiterLight>},
};

struct WarmTemplate {
    const char* address;
    int count;
    LookUpFn lookUp;
};

// Objects over and on guests that come and go all through play, pooled under their template's address: as many as
// may show at once (the emoji limit; the reward bubbles of the four guests the common bubbles go to and of the
// airplane and publicity bubbles each kind may have out; the word and tips bubbles and the tap areas of waiting
// guests a full park had out at once, with room; the one hot-sell balloon of a cooldown).
constexpr int kCommonBubbleCarriers = 4;
constexpr WarmTemplate kPooledTemplates[] = {
    {GuestEmojiRenderer::kPoolKey, GameConfig::maxEmojiNum, &LookUp<GuestEmojiRenderer>},
    {GuestBubbleWordView::kPoolKey, 8, &LookUp<GuestBubbleWordView>},
    {GuestBubbleView::kPoolKey, kCommonBubbleCarriers + 2 * GameConfig::guestBubbleMaxNumEachType,
     &LookUp<GuestBubbleView>},
    {GuestBubbleTipsForUnlock::kPoolKey, 2, &LookUp<GuestBubbleTipsForUnlock>},
    {SceneObjClickListener::kPoolKey, 4, &LookUp<SceneObjClickListener>},
    {HotSellAirBall::kPoolKey, 1, &LookUp<HotSellAirBall>},
    {GameSceneObjMgr::kBadBehaviourObjPoolKey, 4, &LookUp<BadBehaviourObj>},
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
        ObjPoolMgr* pools = ObjPoolMgr::Instance();
        if (!pools || !origin) return;
        pools->TryCreateObjPoll(warm.address, origin, warm.count);
        LookUpFree(warm.address, warm.lookUp);
    });
}

const WarmPool* WarmPoolOf(const char* effectKey) {
    for (const WarmPool& pool : kWarmPools)
        if (std::strcmp(pool.key, effectKey) == 0) return &pool;
    return nullptr;
}

void PreloadEffect(GameAssetsMgr& assets, const std::string& key) {
    const WarmPool* warm = WarmPoolOf(key.c_str());
    GameAssetsMgr::TemplateDone pooled = nullptr;
    if (warm) pooled = [warm](const GameAssetsMgr::TemplatePtr&) { LookUpFree(warm->key, warm->lookUp); };
    assets.PreLoadEffectPool(key, warm ? warm->count : 0, std::move(pooled), nullptr);
}

}  // namespace

int ParkTemplatePreload::WarmCount(const char* effectKey) {
    const WarmPool* warm = WarmPoolOf(effectKey);
    return warm ? warm->count : 0;
}

void ParkTemplatePreload::Run() {
    if (GameAssetsMgr* assets = GameAssetsMgr::Instance())
        for (const std::string& key : EffectContentChecker::Keys())
            if (eng::AssetCatalog::Exists("Effect/" + key + ".prefab")) PreloadEffect(*assets, key);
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
