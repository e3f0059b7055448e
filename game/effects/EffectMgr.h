#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/ui/Image.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"
#include "game/core/records/ViewAwardType.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectCallback.h"
#include "game/effects/EffectHandle.h"
#include "game/effects/EffectPoolStat.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {

class EffectComponent;
class HotSellGuestCoinEffect;
class HotSellFullScreenSnowEffect;
class HotSellTopBeltEffect;
class ReducePraiseValueTextEffect;
class BiddingWaiterLight;
class ImgEffectPlayer;
class ZoneUnlockEffect;

// The one entry for visual effects: callers ask by operation, the service picks the template by key, fetches an
// instance (from the key's pool or as a new copy), places it under the parent that suits the effect and starts it.
// An instance that arrives after its service, parent or receiver is gone is given back or destroyed unstarted.
class EffectMgr : public eng::Component {
public:
    static inline EffectMgr* instance = nullptr;

    template <class V>
    void Reflect(V&) {}

    void Awake() override;
    void OnDestroy() override;

    // Coins.
    void PlayGetCoinEffect(eng::Vector3 position, const BigNumber& getCoinNum);
    void PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coinNum, float multiple);
    void PlayGetCoinTextEffectInCanvas(eng::Vector3 pos, const BigNumber& coinNum, float multiple);
    void PlayGetCoinEffectForTutorial(eng::Vector3 position, const BigNumber& getCoinNum);
    void PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, EffectCallback complete, EffectCallback eachComplete);
    void PlayFlyCoinToHotSellPageEffect(eng::Vector3 fromPos, EffectCallback complete, EffectCallback eachComplete);
    void PlayFlyManyCoinEffect(EffectCallback complete);
    void PlayAirplaneGetCoinEffect(eng::Vector3 playPos);

    // Building, unlocking and upgrading. The builds hold the main page while they run.
    void PlayZoneUnlockEffect(eng::Vector3 position, int type, EffectCallback complete);
    void PlayMaterialBuildEffect(eng::Vector3 pos, int materialZoneId, EffectCallback complete);
    void PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* iz, EffectCallback complete);
    void PlayDeviceUnlockEffect(eng::Vector3 position, const std::string& sortingOrderName, EffectCallback complete);
    void PlayAllDeviceAndBuildingUpgradeEffect(EffectCallback complete);
    void PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer, std::shared_ptr<eng::Sprite> beforeImg,
                                          std::shared_ptr<eng::Sprite> laterImg, eng::Vector3 position,
                                          EffectCallback complete, float scaleX, float scaleY, int layer);
    void PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs, eng::Vector3 smokePosition,
                                    EffectCallback complete, bool isPlayCloud, int smokeTopMoreOffset,
                                    int smokeBottomMoreOffset, float smokeScale);
    void PlayBuildingFiveStarEffect(eng::Vector3 point, int starNum, eng::Transform* father, int scale, bool isInUi,
                                    EffectCallback complete);
    void PlayFlyPropertyImageEffect(int propertyId, eng::Vector3 pos, EffectCallback complete);
    void PlayEvaluationSystemUpgradeEffect(int upLevel, const std::string& levelName, EffectCallback complete);
    void PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite> buttonSprite, const std::string& name,
                                         eng::Vector2 endPosition, EffectCallback complete);

    // Praise.
    void PlayGetPraiseStarEffect1(eng::Vector3 startPos, eng::Vector3 endPos, EffectCallback complete);
    void PlayGetPraiseStarEffect2(eng::Vector3 startPos, eng::Vector3 endPos, EffectCallback complete);
    // The caller owns the effect once `cb` has it and ends it with Complete.
    void PlayReducePraiseValueTextEffect(eng::Vector3 pos, eng::Delegate<ReducePraiseValueTextEffect*> cb);
    void PlayShowTextEffect(eng::Vector3 pos, const std::string& content, bool isInUi);
    void PlayGetPublicityAndAirplaneEffect(eng::Vector3 startPoint, eng::Vector3 endPoint, EffectCallback complete);

    // Scenery. The bird is handed over with a follow-up to run when the caller is done with it.
    // A bird flies every few seconds: the hand-over and the follow-up it is given fit without heap blocks.
    using BirdHandOver = eng::SmallFunction<void(eng::SkeletonAnimation*, std::function<void()>)>;
    void CreateBirdEffect(eng::Vector3 pos, eng::Transform* parent, BirdHandOver complete, bool isTree);
    void PlayTreeSnowEffect(eng::Vector3 pos, eng::Transform* parent, EffectCallback complete);
    void PlayFishJump(eng::Vector2 pos, eng::Transform* parent, int jumpDir, EffectCallback complete);
    void GetSkiVfx(eng::Transform* playerTran);
    void GetFallDownSnowVfx(eng::Transform* playerTran);

    // Hot sell.
    void GuestPlayHotSellCoinEffect(eng::Component* guest, eng::Delegate<HotSellGuestCoinEffect*> cb);
    void PlayHotSellAllDeviceAndBuildingCoinEffect();
    void RemoveAllHotSellAllDeviceAndBuildingCoinEffect();
    void PlayHotSellFullScreenSnowEffect(eng::Delegate<HotSellFullScreenSnowEffect*> cb);
    void PlayHotSellTopBeltEffect(eng::Delegate<HotSellTopBeltEffect*> cb);
    void PlayHotSellCoinTextEffect(eng::Vector3 pos);

    // Bidding.
    void PlayBiddingWaiterLightEffect(eng::Vector3 pos, eng::Delegate<BiddingWaiterLight*> cb);
    void PlayBiddingAgreementEffect(eng::Vector3 pos, EffectCallback complete);

    // Treasure hunt and materials.
    void PlayFlyObjEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos, eng::Vector3 endPos, float exTime,
                          EffectCallback complete);
    void PlayTreasureHuntGetChessAwardEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos,
                                             eng::Vector3 endPos, float exTime, EffectCallback complete);
    void PlayTreasureHuntAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos, eng::Vector3 endPos,
                                        EffectCallback complete);
    void PlayFlyHuntGameGainEffect(eng::Vector3 endPos, std::shared_ptr<eng::Sprite> sprite, bool isUp,
                                   EffectCallback complete, EffectCallback eachComplete, float scale);
    // The level reward over the hunt window: the preview before the board or the gain after a pass (see the effect).
    void PlayTreasureHuntPassLevelViewCurAwardEffect(const TreasureHuntClearanceRewardDto& data, eng::Transform* pointTran,
                                                    ViewAwardType viewType, EffectCallback complete);
    void PlayFlyOneHuntGameGainEffect(eng::Vector3 startPos, eng::Vector3 endPos, std::shared_ptr<eng::Sprite> sprite,
                                      int num, bool isUp, EffectCallback complete, EffectCallback eachComplete,
                                      EffectCallback completeProOne, float scale);

    // Interface and images.
    // `complete` is accepted and never called.
    void PlayBreathEffect(eng::Transform* ts, EffectCallback complete, float scale);
    void SetImgSolidColor(eng::Image* img, eng::Color color,
                          std::function<void(std::shared_ptr<ImgEffectPlayer>)> complete);

    // The pools of the effect keys that have one, in the order of the effect list.
    std::vector<EffectPoolStat> PoolStats() const;
    size_t HotSellCoinEffectCount() const { return _hotSellGuestCoinEffects.size(); }

private:
    // Fetches run for every coin and trail: their callbacks and keys build nothing on the heap once warm.
    using Arrival = eng::SmallFunction<void(eng::GameObject&)>;
    using Failed = eng::SmallFunction<void()>;

    // The instance of a key (one of EffectKeyEnum's) under `parent`; `arrived` runs unless service or parent is
    // gone by then (the instance then goes back). `failed` runs when the template does not load or the parent is
    // missing.
    void FetchObj(const char* key, bool pooled, eng::Transform* parent, Arrival arrived, Failed failed = nullptr);
    // The same, handing on the template's effect component (error line and no start when it has none). A pooled
    // key whose pool is made hands its instance over at once, calling `arrived` as it is: the callbacks are wrapped
    // (and may need blocks of memory) only to wait for a template's load.
    template <class T, class F>
    void Fetch(const char* key, bool pooled, eng::Transform* parent, F arrived, Failed failed = nullptr) {
        if (pooled && PoolIsReady(key, parent)) {
            if (eng::GameObject* obj = TakeFromPool(key, parent))
                HandOn<T>(*obj, key, pooled, arrived, failed);
            else if (failed)
                failed();
            return;
        }
        FetchObj(
            key, pooled, parent,
            [key, pooled, arrived = std::move(arrived), failed](eng::GameObject& obj) mutable {
                HandOn<T>(obj, key, pooled, arrived, failed);
            },
            failed);
    }
    template <class T, class F>
    static void HandOn(eng::GameObject& obj, const char* key, bool pooled, F& arrived, const Failed& failed) {
        T* effect = obj.GetComponent<T>();
        if (!effect) {
            LogUtil::LogErr("Effect template " + std::string(key) + " lacks its effect component");
            Discard(obj, pooled);
            if (failed) failed();
            return;
        }
        arrived(*effect);
    }
    // Whether the key's instances come from a pool at once: the asset service is there to fetch, the parent is
    // given and the key's pool is made.
    static bool PoolIsReady(const char* key, const eng::Transform* parent);
    static eng::GameObject* TakeFromPool(const char* key, eng::Transform* parent);
    static void Discard(eng::GameObject& obj, bool pooled);
    // Runs fn after scaled seconds while this service lives.
    void DelayHere(float seconds, std::function<void()> fn);
    // Runs fn after scaled seconds during the current use of the effect.
    static void DelayFor(EffectComponent& effect, float seconds, std::function<void()> fn);

    eng::Transform* WindowRoot() const;
    eng::Transform* Layer1() const;
    eng::Transform* MainPageRoot() const;

    using BuildStart = std::function<void(ZoneUnlockEffect&, EffectCallback)>;
    void RunBuild(bool completeBeforeRelease, EffectCallback complete, BuildStart start);
    void PlayTutorialCoinParticles(eng::Vector3 position, bool again);
    void PlayTutorialCoinText(eng::Vector3 position, const BigNumber& amount, bool again);
    void PlaySparkleAt(eng::Vector3 position);

    std::vector<EffectHandle<HotSellGuestCoinEffect>> _hotSellGuestCoinEffects;
};

}  // namespace game
