/*
 * Serves the rest of the game as the place to request effects: a play method picks a template key,
 * a parent and whether the instance is pooled, and hands Fetch a callback that starts the effect
 * once the instance is there. That may be later than the call, so callbacks keep copies of plain
 * values and weak references to objects, and test the references where an object may have gone.
 * The pooled flag decides how an unwanted instance is disposed of before it plays; afterwards the
 * effect ends itself. Waits are tied either to this service with DelayHere or to one play of an
 * effect with DelayFor.
 */
#include "game/effects/EffectMgr.h"

#include <algorithm>
#include <memory_resource>

#include "engine/anim/ParticleSystem.h"
#include "engine/anim/TrackEntry.h"
#include "engine/core/SmallBlockPool.h"
#include "engine/tween/Tweens.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/effects/AgreementEffect.h"
#include "game/effects/AirplaneGetCoinEffect.h"
#include "game/effects/BiddingWaiterLight.h"
#include "game/effects/BuildingFiveStarEffect.h"
#include "game/effects/DeviceUpgradeTransformEffect.h"
#include "game/effects/EffectBase.h"
#include "game/effects/EffectContentChecker.h"
#include "game/effects/EffectKeyEnum.h"
#include "game/effects/EffectParts.h"
#include "game/effects/EffectSeams.h"
#include "game/effects/EvaluationSystemUpgradeEffect.h"
#include "game/effects/FlyCoinOnUIEffect.h"
#include "game/effects/FlyHuntGameGainEffect.h"
#include "game/effects/FlyManyCoinEffect.h"
#include "game/effects/FlyObjEffect.h"
#include "game/effects/FlyPropertyImageEffect.h"
#include "game/effects/GetCoinTextEffect.h"
#include "game/effects/GetCoinTextEffect2.h"
#include "game/effects/GetPraiseStarEffect1.h"
#include "game/effects/GetPraiseStarEffect2.h"
#include "game/effects/GetPublicityAndAirplaneEffect.h"
#include "game/effects/HotSellCoinTextEffect.h"
#include "game/effects/HotSellFullScreenSnowEffect.h"
#include "game/effects/HotSellGuestCoinEffect.h"
#include "game/effects/HotSellTopBeltEffect.h"
#include "game/effects/ImgEffectMgr.h"
#include "game/effects/ReducePraiseValueTextEffect.h"
#include "game/effects/RightBottomButtonShowEffect.h"
#include "game/effects/ShowTextEffect.h"
#include "game/effects/SkiFallSnowEffect.h"
#include "game/effects/SkiTrailEffect.h"
#include "game/effects/TreasureHuntPassLevelViewCurAwardEffect.h"
#include "game/effects/UnlockDeviceDropEffect.h"
#include "game/effects/ZoneUnlockEffect.h"

namespace game {
namespace {

constexpr float kTutorialRepeat = 2;
// The upgrade of all devices reports completion after this time, independent of the recoverTime of
// the sparkles it started.
constexpr float kSparkleComplete = 1.2f;
constexpr float kTreeSnowTime = 0.6f;
// One direction of the breath: growing and shrinking back take 0.2 s together.
constexpr float kBreathTime = 0.1f;

void RaiseOccupy(eng::GameObject* obj) { EventMgr::Instance().occupyMainPage.Invoke(obj); }
void RaiseRelease(eng::GameObject* obj) { EventMgr::Instance().releaseOccupyMainPage.Invoke(obj); }

// Reaches particle systems on inactive children as well. The layer sticks to the instance, so a
// pooled one comes back with the layer set last.
void SetParticleLayers(eng::GameObject& obj, const std::string& layer) {
    for (eng::ParticleSystem* particles : obj.GetComponentsInChildren<eng::ParticleSystem>(true))
        particles->sortingLayerName = layer;
}

// A hand-over whose receiver is gone ends the effect instead.
template <class T, class End>
void HandOver(const eng::Delegate<T*>& cb, T& effect, End end) {
    // The effect is already running when it is offered. An endless effect without a holder would
    // have nobody to stop it, which is why each caller supplies the matching ending, such as
    // Remove or Stop.
    if (cb.IsAlive())
        cb.Invoke(&effect);
    else
        end(effect);
}

}  // namespace

void EffectMgr::Awake() {
    // The service that woke last is the one the game sees.
    instance = this;
}

void EffectMgr::OnDestroy() {
    for (const EffectPoolStat& stat : PoolStats())
        LogUtil::Log("Effect pool " + stat.key + ": size " + std::to_string(stat.size) + ", in use " +
                     std::to_string(stat.inUse));
    // Cleared only by its current owner, so that an older service destroyed late does not wipe out
    // a newer one that has already registered.
    if (instance == this) instance = nullptr;
}

// ---- fetching ----

void EffectMgr::FetchObj(const char* key, bool pooled, eng::Transform* parent, Arrival arrived, Failed failed) {
    // Both conditions are tested before loading, and failed then runs inside this call. Callers
    // must have their state ready before they fetch, since failure need not come later.
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!assets || !parent) {
        LogUtil::LogErr("Effect " + std::string(key) + (assets ? " has no parent to go under" : ": no GameAssetsMgr"));
        if (failed) failed();
        return;
    }
    // Loading can outlast a scene change, so the service and the parent are held weakly and asked
    // again on arrival.
    eng::Ref<EffectMgr> self(this);
    eng::Ref<eng::Transform> under(parent);
    auto succ = [self, under, pooled, arrived = std::move(arrived)](eng::GameObject* obj) {
        if (!obj) return;
        // The instance has arrived but has no place to go. It is disposed of here, before arrived
        // could start it, so it does not linger in the scene.
        if (!self || !under) return Discard(*obj, pooled);
        arrived(*obj);
    };
    assets->GetEffectGameObjByKey(key, parent, std::move(succ), std::move(failed), pooled);
}

// Asks for the same things as FetchObj, an asset manager and a parent, and in addition for an
// existing pool of this key. A ready pool alone is not enough, so the direct way keeps the same
// preconditions as the loading one.
bool EffectMgr::PoolIsReady(const char* key, const eng::Transform* parent) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    return GameAssetsMgr::Instance() && parent && pools && pools->CheckHasObjPoolCreate(key);
}

// Gives null without a pool manager, so the result has to be tested even after PoolIsReady was
// asked.
eng::GameObject* EffectMgr::TakeFromPool(const char* key, eng::Transform* parent) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    return pools ? pools->GetObj(key, parent) : nullptr;
}

// For instances that have not begun to play: GiveBack would do nothing for them, because it acts
// only during a play. A pooled instance that its pool does not take back is destroyed like an
// unpooled one.
void EffectMgr::Discard(eng::GameObject& obj, bool pooled) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (pooled && pools && pools->Free(&obj)) return;
    eng::Object::Destroy(&obj);
}

// Keys whose pool was not created are left out, so the result can be shorter than the key list and
// is empty without a pool manager.
std::vector<EffectPoolStat> EffectMgr::PoolStats() const {
    std::vector<EffectPoolStat> stats;
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (!pools) return stats;
    // The pools keep their own lists: fetching records nothing, so a first hand-out costs no bookkeeping.
    for (const std::string& key : EffectContentChecker::Keys())
        if (ObjPool* pool = pools->Pool(key)) stats.push_back({key, pool->Size(), pool->InUse()});
    return stats;
}

// Bound to the service and not to an effect: fn still runs after the effect that prompted it has
// gone back to its pool. Use DelayFor when fn touches the effect.
void EffectMgr::DelayHere(float seconds, std::function<void()> fn) {
    if (!TimeMgr::instance) return LogUtil::LogErr("No TimeMgr: the effect service cannot wait");
    TimeMgr::instance->DelayDo(seconds, [self = eng::Ref<EffectMgr>(this), fn = std::move(fn)] {
        if (self) fn();
    });
}

// The guard takes the play number at this moment, so this has to be called after the effect has
// begun its play. Called before, the wait would belong to the previous play and fn would be
// dropped.
void EffectMgr::DelayFor(EffectComponent& effect, float seconds, std::function<void()> fn) {
    if (!TimeMgr::instance) return LogUtil::LogErr("No TimeMgr: effect " + effect.gameObject().name() + " cannot wait");
    TimeMgr::instance->DelayDo(seconds, effect.Guard(std::move(fn)));
}

// Null without a window manager. FetchObj treats that as a missing parent, so the request ends
// with an error line and the failed callback.
eng::Transform* EffectMgr::WindowRoot() const {
    return WindowMgr::instance ? &WindowMgr::instance->transform() : nullptr;
}

eng::Transform* EffectMgr::Layer1() const { return WindowMgr::instance ? WindowMgr::instance->layer1.Get() : nullptr; }

eng::Transform* EffectMgr::MainPageRoot() const { return EffectSeams::MainPage().Root(); }

// ---- coins ----

void EffectMgr::PlayGetCoinEffect(eng::Vector3 position, const BigNumber&) {
    // The empty layer name leaves the renderers as they are, and the empty callback means that
    // nobody is told when the coins are done.
    Fetch<EffectBase>(EffectKeyEnum::getCoin, true, &transform(),
                      [position](EffectBase& effect) { effect.PlayEffect(position, "", {}); });
}

void EffectMgr::PlayGetCoinTextEffect(eng::Vector3 pos, const BigNumber& coinNum, float multiple) {
    // The park decides whether the position is worth showing. When it says no, nothing is fetched
    // at all.
    if (EffectSeams::Park().TickIsCamera(pos)) PlayGetCoinTextEffectInCanvas(pos, coinNum, multiple);
}

void EffectMgr::PlayGetCoinTextEffectInCanvas(eng::Vector3 pos, const BigNumber& coinNum, float multiple) {
    Fetch<GetCoinTextEffect2>(EffectKeyEnum::getCoinTextEffect2, true, &transform(),
                              [pos, coinNum, multiple](GetCoinTextEffect2& effect) {
                                  effect.PlayEffect(pos, coinNum, multiple, {});
                              });
}

// Particles and text are two separate chains. Each plays once on arrival and once more 2 s later,
// and neither waits for the other's template.
void EffectMgr::PlayGetCoinEffectForTutorial(eng::Vector3 position, const BigNumber& getCoinNum) {
    PlayTutorialCoinParticles(position, false);
    PlayTutorialCoinText(position, getCoinNum, false);
}

void EffectMgr::PlayTutorialCoinParticles(eng::Vector3 position, bool again) {
    Fetch<EffectBase>(EffectKeyEnum::getCoin, true, &transform(), [this, position, again](EffectBase& effect) {
        // The first showing is lifted to the Top layer and the repeat is not. The layer is set
        // before PlayEffect, whose empty layer name then leaves it alone.
        SetParticleLayers(effect.gameObject(), again ? "GameSceneTop" : "Top");
        // EffectBase calls this before it gives the object back, so the instance returns to the
        // pool on GameSceneTop and an ordinary coin effect does not inherit Top. The callback is
        // owned by the effect, which makes the captured reference valid when it runs.
        effect.PlayEffect(position, "", EffectCallback::Lambda(&effect, "tutorialCoinLayer", [&effect] {
                              SetParticleLayers(effect.gameObject(), "GameSceneTop");
                          }));
        // The first run has again false and schedules one run with again true, which schedules
        // none: two showings in total. The 2 s count from the arrival of the first instance, not
        // from the request.
        if (!again) DelayHere(kTutorialRepeat, [this, position] { PlayTutorialCoinParticles(position, true); });
    });
}

void EffectMgr::PlayTutorialCoinText(eng::Vector3 position, const BigNumber& amount, bool again) {
    Fetch<GetCoinTextEffect>(EffectKeyEnum::getCoinTextEffect, true, &transform(),
                             [this, position, amount, again](GetCoinTextEffect& effect) {
                                 effect.SetSortingLayer(again ? "GameSceneTop" : "Top");
                                 // As with the particles, the layer is put back through the
                                 // completion, here to the text's own original layer, so the next
                                 // user of the pooled text starts from it.
                                 effect.PlayEffect(position, amount, 0,
                                                   EffectCallback::Lambda(&effect, "tutorialTextLayer", [&effect] {
                                                       effect.SetSortingLayerToOrigin();
                                                   }));
                                 if (!again)
                                     DelayHere(kTutorialRepeat, [this, position, amount] {
                                         // The amount is held by value through the load and the
                                         // wait, so the caller's number need not live that long.
                                         PlayTutorialCoinText(position, amount, true);
                                     });
                             });
}

void EffectMgr::PlayFlyCoinToCoinUIEffect(eng::Vector3 fromPos, EffectCallback complete, EffectCallback eachComplete) {
    Fetch<FlyCoinOnUIEffect>(EffectKeyEnum::flyCoinOnUIEffect, false, WindowRoot(),
                             [fromPos, complete, eachComplete](FlyCoinOnUIEffect& effect) {
                                 // The icon's position is read on arrival, so the coins head for
                                 // where the icon is when they start.
                                 effect.PlayGameEffect(EffectSeams::MainPage().GetCoinImgPos(), fromPos, complete,
                                                       eachComplete);
                             });
}

void EffectMgr::PlayFlyCoinToHotSellPageEffect(eng::Vector3 fromPos, EffectCallback complete,
                                               EffectCallback eachComplete) {
    Fetch<FlyCoinOnUIEffect>(EffectKeyEnum::flyCoinOnUIEffect, false, WindowRoot(),
                             [fromPos, complete, eachComplete](FlyCoinOnUIEffect& effect) {
                                 // The hot-sell target is already a local position, so the start
                                 // has to be brought into local space too before the two can be
                                 // used together. Depth is dropped.
                                 eng::Vector3 from = EffectSeams::MainPage().WorldToLocalPos(fromPos);
                                 effect.PlayGameEffectByLocalPos(EffectSeams::Park().GetHotSellFlyCoinLocalPosInGameUI(),
                                                                 {from.x, from.y}, complete, eachComplete);
                             });
}

void EffectMgr::PlayFlyManyCoinEffect(EffectCallback complete) {
    // Read at the request, unlike the single-flight method above: a page that moves during loading
    // does not change this target.
    eng::Vector3 target = EffectSeams::MainPage().GetCoinImgPos();
    Fetch<FlyManyCoinEffect>(EffectKeyEnum::flyManyCoinEffect, false, MainPageRoot(),
                             [target, complete](FlyManyCoinEffect& effect) { effect.PlayEffect(target, complete); });
}

void EffectMgr::PlayAirplaneGetCoinEffect(eng::Vector3 playPos) {
    Fetch<AirplaneGetCoinEffect>(EffectKeyEnum::AirplaneGetCoinEffect, true, WindowRoot(),
                                 [playPos](AirplaneGetCoinEffect& effect) { effect.PlayEffect(playPos); });
}

// ---- building, unlocking and upgrading ----

void EffectMgr::RunBuild(bool completeBeforeRelease, EffectCallback complete, BuildStart start) {
    // A build that cannot be shown still reports completion, so the caller's sequence goes on. The
    // page was not occupied yet at this point, so there is nothing to release.
    auto failed = [complete] {
        LogUtil::LogErr("Build effect \"" + std::string(EffectKeyEnum::zoneUnlock) + "\" did not load");
        complete.Invoke();
    };
    Fetch<ZoneUnlockEffect>(
        EffectKeyEnum::zoneUnlock, true, &transform(),
        [completeBeforeRelease, complete, start](ZoneUnlockEffect& effect) {
            eng::GameObject* obj = &effect.gameObject();
            // The page is occupied on arrival and not on request, so a slow load does not block
            // it. The same object is announced again at the release.
            RaiseOccupy(obj);
            auto done = [ref = eng::Ref<ZoneUnlockEffect>(&effect), obj, completeBeforeRelease, complete] {
                ZoneUnlockEffect* build = ref.Get();
                // If the build effect has been destroyed in the meantime, done stops here and
                // touches neither the object nor the page.
                if (!build) return;
                // Two orders for the same three steps. With true, complete runs while the page is
                // still occupied, so what it opens comes before the release; with false, the page
                // is free by the time complete runs. The effect is given back before complete in
                // both, so complete can already reuse the instance.
                if (completeBeforeRelease) {
                    build->GiveBack();
                    complete.Invoke();
                    RaiseRelease(obj);
                } else {
                    RaiseRelease(obj);
                    build->GiveBack();
                    complete.Invoke();
                }
            };
            start(effect, EffectCallback::Static("build", done));
        },
        failed);
}

void EffectMgr::PlayZoneUnlockEffect(eng::Vector3 position, int type, EffectCallback complete) {
    // A zone unlock takes the order that completes before the page is released; the two build
    // effects below take the other.
    RunBuild(true, std::move(complete), [position, type](ZoneUnlockEffect& effect, EffectCallback done) {
        effect.PlayEffect(position, "", std::move(done), type);
    });
}

void EffectMgr::PlayMaterialBuildEffect(eng::Vector3 pos, int materialZoneId, EffectCallback complete) {
    RunBuild(false, std::move(complete), [pos, materialZoneId](ZoneUnlockEffect& effect, EffectCallback done) {
        effect.PlayMaterialBuildEffect(pos, materialZoneId, std::move(done));
    });
}

void EffectMgr::PlayCommonBuildEffect(eng::Vector3 pos, IZoneUnlockEffect* iz, EffectCallback complete) {
    // The interface is not itself an engine object, so its lifetime can be followed only if the
    // implementer also is one.
    eng::Ref<eng::Object> izObject(dynamic_cast<eng::Object*>(iz));
    bool isObject = izObject.Get() != nullptr;
    RunBuild(false, std::move(complete), [pos, iz, izObject, isObject](ZoneUnlockEffect& effect, EffectCallback done) {
        // Three cases: an engine object that still lives is passed on, one that died while loading
        // becomes null, and an implementer that is no engine object, or null, is passed as given.
        // In the last case the caller must keep it alive until the effect arrives.
        effect.CommonPlayBuildEffect(pos, isObject && !izObject ? nullptr : iz, std::move(done));
    });
}

void EffectMgr::PlayDeviceUnlockEffect(eng::Vector3 position, const std::string& sortingOrderName,
                                       EffectCallback complete) {
    // The completion follows the template's recoverTime, and the layer name may be empty to leave
    // the layers alone.
    Fetch<EffectBase>(EffectKeyEnum::deviceUpgrade, true, &transform(),
                      [position, sortingOrderName, complete](EffectBase& effect) {
                          effect.PlayEffect(position, sortingOrderName, complete);
                      });
}

void EffectMgr::PlaySparkleAt(eng::Vector3 position) {
    Fetch<EffectBase>(EffectKeyEnum::deviceUpgrade, true, &transform(),
                      [position](EffectBase& effect) { effect.PlayEffect(position, "GameSceneTop", {}); });
}

void EffectMgr::PlayAllDeviceAndBuildingUpgradeEffect(EffectCallback complete) {
    std::vector<eng::GameObject*> devices = eng::GameObject::FindGameObjectsWithTag("Device");
    // With no device to sparkle over, completion still takes the usual 1.2 s, so the caller sees
    // the same timing either way.
    if (devices.empty()) return DelayHere(kSparkleComplete, [complete] { complete.Invoke(); });
    std::vector<eng::Ref<eng::GameObject>> refs(devices.begin(), devices.end());
    // Taken now as a plain position, so the first sparkle can play even if its device is gone when
    // the template arrives.
    eng::Vector3 first = devices.front()->transform().position();
    Fetch<EffectBase>(EffectKeyEnum::deviceUpgrade, true, &transform(),
                      [this, first, refs, complete](EffectBase& effect) {
                          effect.PlayEffect(first, "GameSceneTop", {});
                          // Starts at 1 because the arrived instance already covers the first
                          // device. Devices destroyed meanwhile are skipped.
                          for (size_t i = 1; i < refs.size(); ++i) {
                              if (!refs[i]) continue;
                              eng::Vector3 pos = refs[i]->transform().position();
                              // Sparkles the park would not show are saved. With three devices and
                              // the second out of view, two sparkles are requested: the first
                              // device is played without this test.
                              if (EffectSeams::Park().TickIsCamera(pos)) PlaySparkleAt(pos);
                          }
                          // Counted from the first arrival. It waits neither for the other
                          // sparkles to load nor for the sparkles to end.
                          DelayHere(kSparkleComplete, [complete] { complete.Invoke(); });
                      });
}

void EffectMgr::PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer* beChangedRenderer,
                                                 std::shared_ptr<eng::Sprite> beforeImg,
                                                 std::shared_ptr<eng::Sprite> laterImg, eng::Vector3 position,
                                                 EffectCallback complete, float scaleX, float scaleY, int layer) {
    // The renderer belongs to a device that may be removed during loading, so it is held weakly.
    eng::Ref<eng::SpriteRenderer> renderer(beChangedRenderer);
    Fetch<DeviceUpgradeTransformEffect>(
        EffectKeyEnum::deviceUpgradeTransformEffect, false, &transform(),
        [renderer, beforeImg, laterImg, position, complete, scaleX, scaleY, layer](DeviceUpgradeTransformEffect& effect) {
            // Nothing has begun to play and the instance is not pooled, so it is destroyed
            // directly instead of through GiveBack.
            if (!renderer) return Discard(effect.gameObject(), false);
            effect.PlayEffect(renderer.Get(), beforeImg, laterImg, position, complete, scaleX, scaleY, layer);
        });
}

void EffectMgr::PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs,
                                           eng::Vector3 smokePosition, EffectCallback complete, bool isPlayCloud,
                                           int smokeTopMoreOffset, int smokeBottomMoreOffset, float smokeScale) {
    // Every ski-ring ride ends with a drop: the list lives in the small-block pool and is moved, never copied.
    std::pmr::vector<eng::Ref<eng::GameObject>> refs(unlockedDeviceObjs.begin(), unlockedDeviceObjs.end(),
                                                     eng::SmallBlockPool::Resource());
    // The move has to stay: a copied pmr vector takes the default memory resource, not the
    // small-block pool. The devices are held as references because they may be destroyed before
    // the drop starts.
    Fetch<UnlockDeviceDropEffect>(EffectKeyEnum::unlockDeviceDropEffect, true, &transform(),
                                  [refs = std::move(refs), smokePosition, complete, isPlayCloud, smokeTopMoreOffset,
                                   smokeBottomMoreOffset, smokeScale](UnlockDeviceDropEffect& effect) {
                                      // Devices that went away during loading are still in the
                                      // list as null entries, so its length equals the number
                                      // requested.
                                      effect.PlayEffect(refs, smokePosition, complete, isPlayCloud, smokeTopMoreOffset,
                                                        smokeBottomMoreOffset, smokeScale);
                                  });
}

void EffectMgr::PlayBuildingFiveStarEffect(eng::Vector3 point, int starNum, eng::Transform* father, int scale,
                                           bool isInUi, EffectCallback complete) {
    // The caller chooses the parent, in the interface or in the scene, and isInUi has to agree
    // with that choice. A null parent ends the request in FetchObj.
    Fetch<BuildingFiveStarEffect>(EffectKeyEnum::buildingFiveStarEffect, false, father,
                                  [=](BuildingFiveStarEffect& effect) {
                                      effect.PlayEffect(point, starNum, scale, isInUi, complete);
                                  });
}

void EffectMgr::PlayFlyPropertyImageEffect(int propertyId, eng::Vector3 pos, EffectCallback complete) {
    Fetch<FlyPropertyImageEffect>(EffectKeyEnum::flyPropertyImageEffect, false, &transform(),
                                  [=](FlyPropertyImageEffect& effect) { effect.PlayEffect(propertyId, pos, complete); });
}

void EffectMgr::PlayEvaluationSystemUpgradeEffect(int upLevel, const std::string& levelName, EffectCallback complete) {
    Fetch<EvaluationSystemUpgradeEffect>(EffectKeyEnum::evaluationSystemUpgradeEffect, false, Layer1(),
                                         [=](EvaluationSystemUpgradeEffect& effect) {
                                             effect.Init(upLevel, levelName, complete);
                                         });
}

void EffectMgr::PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite> buttonSprite, const std::string& name,
                                                eng::Vector2 endPosition, EffectCallback complete) {
    eng::GameObject* holder = &gameObject();
    // Occupied before loading starts, so the page is held through the wait too. No effect object
    // exists yet, which is why the service's own object stands for it.
    RaiseOccupy(holder);
    // Shared by the copies of release that the success and the failure path hold, so whichever
    // runs first releases and a second call does nothing.
    auto released = std::make_shared<bool>(false);
    auto release = [self = eng::Ref<EffectMgr>(this), holder, released] {
        // A destroyed service also stops here, because holder would then point to an object that
        // is gone.
        if (*released || !self) return;
        *released = true;
        RaiseRelease(holder);
    };
    // Failure frees the page and then completes, in the same order as a finished effect, so the
    // caller need not tell the two apart.
    auto failed = [release, complete] {
        LogUtil::LogErr("New-button effect \"" + std::string(EffectKeyEnum::rightBottomButtonShowEffect) +
                        "\" did not come");
        release();
        complete.Invoke();
    };
    Fetch<RightBottomButtonShowEffect>(
        EffectKeyEnum::rightBottomButtonShowEffect, false, WindowRoot(),
        [=](RightBottomButtonShowEffect& effect) {
            LogUtil::Log("fly:" + effect.gameObject().name());
            effect.PlayEffect(buttonSprite, name, endPosition, EffectCallback::Static("newButton", [release, complete] {
                                  release();
                                  complete.Invoke();
                              }));
        },
        failed);
}

// ---- praise ----

void EffectMgr::PlayGetPraiseStarEffect1(eng::Vector3 startPos, eng::Vector3 endPos, EffectCallback complete) {
    // Pooled, while the second praise effect below is made anew for each request.
    Fetch<GetPraiseStarEffect1>(EffectKeyEnum::getPraiseStarEffect1, true, WindowRoot(),
                                [=](GetPraiseStarEffect1& effect) { effect.PlayEffect(startPos, endPos, complete); });
}

void EffectMgr::PlayGetPraiseStarEffect2(eng::Vector3 startPos, eng::Vector3 endPos, EffectCallback complete) {
    Fetch<GetPraiseStarEffect2>(EffectKeyEnum::getPraiseStarEffect2, false, WindowRoot(),
                                [=](GetPraiseStarEffect2& effect) { effect.PlayEffect(startPos, endPos, complete); });
}

void EffectMgr::PlayReducePraiseValueTextEffect(eng::Vector3 pos, eng::Delegate<ReducePraiseValueTextEffect*> cb) {
    // The text becomes a sibling of the service where the service has a parent, and its child
    // otherwise, so the fetch has a parent in both cases.
    eng::Transform* parent = transform().parent() ? transform().parent() : &transform();
    Fetch<ReducePraiseValueTextEffect>(EffectKeyEnum::reducePraiseValueTextEffect, true, parent,
                                       [pos, cb](ReducePraiseValueTextEffect& effect) {
                                           // Placed before it is handed over, so the receiver gets
                                           // a text that is ready to use. If the receiver is gone,
                                           // the text completes itself.
                                           effect.Init(pos);
                                           HandOver(cb, effect, [](ReducePraiseValueTextEffect& e) { e.Complete(); });
                                       });
}

void EffectMgr::PlayShowTextEffect(eng::Vector3 pos, const std::string& content, bool isInUi) {
    // The same pooled template serves both spaces. An instance may have been in the other one last
    // time, so isInUi is handed on to PlayEffect and not just used to pick the parent.
    Fetch<ShowTextEffect>(EffectKeyEnum::showTextEffect, true, isInUi ? WindowRoot() : &transform(),
                          [=](ShowTextEffect& effect) { effect.PlayEffect(pos, content, isInUi, {}); });
}

void EffectMgr::PlayGetPublicityAndAirplaneEffect(eng::Vector3 startPoint, eng::Vector3 endPoint,
                                                  EffectCallback complete) {
    Fetch<GetPublicityAndAirplaneEffect>(EffectKeyEnum::getPublicityAndAirplaneEffect, false, WindowRoot(),
                                         [=](GetPublicityAndAirplaneEffect& effect) {
                                             effect.PlayEffect(startPoint, endPoint, complete);
                                         });
}

// ---- scenery ----

void EffectMgr::CreateBirdEffect(eng::Vector3 pos, eng::Transform* parent, BirdHandOver complete, bool isTree) {
    Fetch<EffectBase>(EffectKeyEnum::birdEffect, true, parent,
                      [this, pos, complete = std::move(complete), isTree](EffectBase& bird) mutable {
        // PlayEffect expects a world position, but pos is local to the parent. The bird is
        // therefore started where it is and placed locally afterwards. Starting it first also
        // makes the GiveBack below take effect.
        bird.PlayEffect(bird.transform().position(), "", {});
        bird.transform().SetLocalPosition(pos);
        auto* skeleton = bird.gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
        // A bird without a receiver or without a skeleton is of no use, so it goes straight back.
        // A missing receiver is silent, a missing skeleton is logged.
        if (!complete || !skeleton) {
            if (!skeleton) LogUtil::LogErr("Effect template " + std::string(EffectKeyEnum::birdEffect) + " lacks its skeleton");
            return bird.GiveBack();
        }
        // The snow falls where the bird sits, under the bird's parent: two references, small enough to be held
        // inside the callable.
        std::function<void()> followUp = [] {};
        // For a bird that is not on a tree the follow-up is an empty function and not a null one,
        // so the receiver can call it without a test.
        if (isTree)
            followUp = [self = eng::Ref<EffectMgr>(this), sitter = eng::Ref<EffectBase>(&bird)] {
                // Parent and position are read when the follow-up runs, so the snow falls at the
                // bird's place at that time. If the bird is destroyed or has no parent, there is
                // no snow.
                EffectBase* b = sitter.Get();
                eng::Transform* tree = b ? b->transform().parent() : nullptr;
                if (self && tree) self->PlayTreeSnowEffect(b->transform().localPosition(), tree, {});
            };
        complete(skeleton, std::move(followUp));
    });
}

void EffectMgr::PlayTreeSnowEffect(eng::Vector3 pos, eng::Transform* parent, EffectCallback complete) {
    Fetch<EffectBase>(EffectKeyEnum::snowDrop, true, parent, [pos, complete](EffectBase& snow) {
        snow.PlayEffect(snow.transform().position(), "", {});
        // One unit below the given place: a bird at local y 3 gets its snow at y 2.
        snow.transform().SetLocalPosition({pos.x, pos.y - 1, pos.z});
        if (auto* particles = snow.gameObject().GetComponentInChildren<eng::ParticleSystem>()) particles->Play();
        // Giving the snow back ends its play, so the recover timer that PlayEffect may have
        // started finds a stale number and stays silent. complete runs after the instance is free
        // again.
        DelayFor(snow, kTreeSnowTime, [&snow, complete] {
            snow.GiveBack();
            complete.Invoke();
        });
    });
}

void EffectMgr::PlayFishJump(eng::Vector2 pos, eng::Transform* parent, int jumpDir, EffectCallback complete) {
    Fetch<EffectBase>(EffectKeyEnum::fishJump, true, parent, [pos, jumpDir, complete](EffectBase& fish) {
        fish.PlayEffect(fish.transform().position(), "", {});
        fish.transform().SetLocalPosition({pos.x, pos.y, 0});
        // Zero keeps the fish as it is, and any other value, 1 or -1 alike, turns it half around
        // the vertical axis.
        fish.transform().SetLocalEulerAngles({0, jumpDir != 0 ? -180.f : 0.f, 0});
        auto* skeleton = fish.gameObject().GetComponentInChildren<eng::SkeletonAnimation>(true);
        // A pooled fish may come back with its last jump played out. The skeleton is set up anew
        // before PlayOnce, so that the returned entry belongs to the state listened to below.
        if (skeleton) skeleton->Initialize(true);
        eng::TrackEntry* jump = EffectParts::PlayOnce(skeleton, "jump");
        // Without the animation there is no end to wait for, so the fish is given back and the
        // caller told at once.
        if (!jump) {
            LogUtil::LogErr("Effect template " + std::string(EffectKeyEnum::fishJump) + " lacks the animation \"jump\"");
            fish.GiveBack();
            complete.Invoke();
            return;
        }
        // The end of the jump, and not the recover timer, is meant to end this play. The fish is
        // back in its pool before complete runs, so complete may request another jump.
        fish.GiveBackWhenComplete(*skeleton->animationState(), *jump, complete);
    });
}

void EffectMgr::GetSkiVfx(eng::Transform* playerTran) {
    eng::Ref<eng::Transform> player(playerTran);
    // The player is both the parent and the object to follow, and is looked up again through its
    // reference when the trail arrives.
    Fetch<SkiTrailEffect>(EffectKeyEnum::skiTrail, true, playerTran,
                          [player](SkiTrailEffect& trail) { trail.PlayAnim(player.Get()); });
}

void EffectMgr::GetFallDownSnowVfx(eng::Transform* playerTran) {
    eng::Ref<eng::Transform> player(playerTran);
    Fetch<SkiFallSnowEffect>(EffectKeyEnum::skiFallSnow, true, playerTran,
                             [player](SkiFallSnowEffect& fall) { fall.PlayAnim(player.Get()); });
}

// ---- hot sell ----

void EffectMgr::GuestPlayHotSellCoinEffect(eng::Component* guest, eng::Delegate<HotSellGuestCoinEffect*> cb) {
    eng::Ref<eng::Component> guestRef(guest);
    // A null guest becomes a null parent, which FetchObj turns down with an error line; the
    // callback then does not run.
    Fetch<HotSellGuestCoinEffect>(EffectKeyEnum::hotSellGuestCoin, true, guest ? &guest->transform() : nullptr,
                                  [guestRef, cb](HotSellGuestCoinEffect& effect) {
                                      effect.PlayEffect(guestRef.Get());
                                      HandOver(cb, effect, [](HotSellGuestCoinEffect& e) { e.Remove(); });
                                  });
}

void EffectMgr::PlayHotSellAllDeviceAndBuildingCoinEffect() {
    // One coin effect per tagged device, placed under that device so that it moves along with it.
    // They arrive one by one and are collected as they come.
    for (eng::GameObject* device : eng::GameObject::FindGameObjectsWithTag("Device"))
        Fetch<HotSellGuestCoinEffect>(EffectKeyEnum::hotSellGuestCoin, true, &device->transform(),
                                      [this](HotSellGuestCoinEffect& effect) {
                                          effect.PlayEffect();
                                          // A handle records the play number when it is made, so
                                          // it is made after PlayEffect. Made before, it would
                                          // hold the number of the previous play and read as
                                          // ended.
                                          _hotSellGuestCoinEffects.emplace_back(&effect);
                                      });
}

void EffectMgr::RemoveAllHotSellAllDeviceAndBuildingCoinEffect() {
    // The list is moved aside before anything is removed, so the loop stays valid even if a
    // removal leads to new coins being added.
    std::vector<EffectHandle<HotSellGuestCoinEffect>> effects = std::move(_hotSellGuestCoinEffects);
    _hotSellGuestCoinEffects.clear();
    // Guests use the same pool. A coin that was given back and now plays over a guest has another
    // play number, so its handle gives null here and the guest keeps it.
    for (const auto& handle : effects)
        if (HotSellGuestCoinEffect* effect = handle.Get()) effect->Remove();
}

void EffectMgr::PlayHotSellFullScreenSnowEffect(eng::Delegate<HotSellFullScreenSnowEffect*> cb) {
    Fetch<HotSellFullScreenSnowEffect>(EffectKeyEnum::hotSellFullScreenSnowEffect, false, WindowRoot(),
                                       [cb](HotSellFullScreenSnowEffect& effect) {
                                           // Started before it is offered, so that Stop has a
                                           // running effect to end when the receiver is gone.
                                           effect.Play();
                                           HandOver(cb, effect, [](HotSellFullScreenSnowEffect& e) { e.Stop(); });
                                       });
}

void EffectMgr::PlayHotSellTopBeltEffect(eng::Delegate<HotSellTopBeltEffect*> cb) {
    Fetch<HotSellTopBeltEffect>(EffectKeyEnum::hotSellTopBeltEffect, false, WindowRoot(),
                                [cb](HotSellTopBeltEffect& effect) {
                                    effect.Play();
                                    HandOver(cb, effect, [](HotSellTopBeltEffect& e) { e.Stop(); });
                                });
}

void EffectMgr::PlayHotSellCoinTextEffect(eng::Vector3 pos) {
    Fetch<HotSellCoinTextEffect>(EffectKeyEnum::hotSellTextEffect, true, &transform(),
                                 [pos](HotSellCoinTextEffect& effect) { effect.PlayEffect(pos); });
}

// ---- bidding ----

void EffectMgr::PlayBiddingWaiterLightEffect(eng::Vector3 pos, eng::Delegate<BiddingWaiterLight*> cb) {
    Fetch<BiddingWaiterLight>(EffectKeyEnum::biddingWaiterLightEffect, true, &transform(),
                              [pos, cb](BiddingWaiterLight& light) {
                                  light.PlayEffect();
                                  // Moved into place before the hand-over, so the receiver does
                                  // not see it at the position of its last use.
                                  light.transform().SetPosition(pos);
                                  HandOver(cb, light, [](BiddingWaiterLight& e) { e.Remove(); });
                              });
}

void EffectMgr::PlayBiddingAgreementEffect(eng::Vector3 pos, EffectCallback complete) {
    Fetch<AgreementEffect>(EffectKeyEnum::agreementEffect, false, MainPageRoot(),
                           [pos, complete](AgreementEffect& effect) { effect.Init(pos, complete); });
}

// ---- treasure hunt and materials ----

void EffectMgr::PlayFlyObjEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos, eng::Vector3 endPos,
                                 float exTime, EffectCallback complete) {
    Fetch<FlyObjEffect>(EffectKeyEnum::flyObjEffect, false, MainPageRoot(),
                        [=](FlyObjEffect& effect) { effect.PlayEffect(sprite, startPos, endPos, exTime, complete); });
}

void EffectMgr::PlayTreasureHuntGetChessAwardEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos,
                                                    eng::Vector3 endPos, float exTime, EffectCallback complete) {
    // The same template as the flight above, started through another method. Both are unpooled, so
    // an instance carries nothing over from an earlier flight.
    Fetch<FlyObjEffect>(EffectKeyEnum::flyObjEffect, false, MainPageRoot(),
                        [=](FlyObjEffect& effect) { effect.PlayEffect1(sprite, startPos, endPos, exTime, complete); });
}

void EffectMgr::PlayTreasureHuntAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 startPos,
                                               eng::Vector3 endPos, EffectCallback complete) {
    Fetch<FlyObjEffect>(EffectKeyEnum::flyObjEffect, false, MainPageRoot(), [=](FlyObjEffect& effect) {
        effect.PlayTreasureHuntAddMovesEffect(sprite, startPos, endPos, complete);
    });
}

void EffectMgr::PlayFlyHuntGameGainEffect(eng::Vector3 endPos, std::shared_ptr<eng::Sprite> sprite, bool isUp,
                                          EffectCallback complete, EffectCallback eachComplete, float scale) {
    Fetch<FlyHuntGameGainEffect>(EffectKeyEnum::flyHuntGameGainEffect, false, MainPageRoot(),
                                 [=, this](FlyHuntGameGainEffect& effect) {
                                     // Fetched under the main page and moved to layer1 before it
                                     // plays. Without a window manager or a layer1 it stays under
                                     // the main page and plays there.
                                     if (eng::Transform* layer = Layer1()) effect.transform().SetParent(layer, true);
                                     effect.PlayGameEffect(endPos, sprite, isUp, scale, complete, eachComplete);
                                 });
}

void EffectMgr::PlayTreasureHuntPassLevelViewCurAwardEffect(const TreasureHuntClearanceRewardDto& data,
                                                            eng::Transform* pointTran, ViewAwardType viewType,
                                                            EffectCallback complete) {
    // The point may vanish during loading, in which case Init receives null. The reward data is
    // copied into the callback because the caller's reference need not last that long.
    eng::Ref<eng::Transform> point(pointTran);
    Fetch<TreasureHuntPassLevelViewCurAwardEffect>(
        EffectKeyEnum::treasureHuntPassLevelViewCurAwardEffect, false, Layer1(),
        [data, point, viewType, complete](TreasureHuntPassLevelViewCurAwardEffect& effect) {
            effect.Init(data, point.Get(), viewType, complete);
        });
}

void EffectMgr::PlayFlyOneHuntGameGainEffect(eng::Vector3 startPos, eng::Vector3 endPos,
                                             std::shared_ptr<eng::Sprite> sprite, int num, bool isUp,
                                             EffectCallback complete, EffectCallback eachComplete,
                                             EffectCallback completeProOne, float scale) {
    Fetch<FlyHuntGameGainEffect>(EffectKeyEnum::flyHuntGameGainEffect, false, MainPageRoot(),
                                 [=, this](FlyHuntGameGainEffect& effect) {
                                     // Has to precede the flight, as in the method above, so that
                                     // the coordinates are used under the final parent.
                                     if (eng::Transform* layer = Layer1()) effect.transform().SetParent(layer, true);
                                     effect.PlayDNumGameEffect(startPos, endPos, sprite, num, isUp, scale, complete,
                                                               eachComplete, completeProOne);
                                 });
}

// ---- interface and images ----

void EffectMgr::PlayBreathEffect(eng::Transform* ts, EffectCallback, float scale) {
    if (!ts) return;
    // Grows to the given uniform scale and then returns to exactly 1, whatever the scale was
    // before. With 1.2 it reaches 1.2 after 0.1 s and 1 after 0.2 s.
    eng::Tweens::Scale(*ts, eng::Vector3::one() * scale, kBreathTime)
        ->OnComplete([ref = eng::Ref<eng::Transform>(ts)] {
            // The target can be destroyed during the first half, so it is looked up again before
            // the second tween is made.
            if (ref) eng::Tweens::Scale(*ref, eng::Vector3::one(), kBreathTime);
        });
}

void EffectMgr::SetImgSolidColor(eng::Image* img, eng::Color color,
                                 std::function<void(std::shared_ptr<ImgEffectPlayer>)> complete) {
    ImgEffectMgr::SetSolidColor(img, color, std::move(complete));
}

}  // namespace game
