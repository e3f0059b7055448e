/*
 * Spawns guests and returns them to their pools. A repeating timer spawns while the ticket zone
 * has a free queue, whereas bursts, school children and tutorial guests skip that test. All these
 * paths meet in GenOneGuest, which takes a pooled object, resets it, registers it as active,
 * places it, initialises it and announces it. Ordinary guests get their itinerary from
 * GuestBehaviourMgr beforehand, tutorial guests a fixed one. The guestRemove event ends the cycle.
 * Init needs TimeMgr to exist, since the timer and the opening burst depend on it.
 */
#include "game/guests/GuestGenMgr.h"

#include <algorithm>

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/GuestIdEnum.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "game/state/handlers/GuestDataHandler.h"
#include "game/state/handlers/UserDataHandler.h"
#include "game/state/rules/GamePropertyMgr.h"
#include "game/state/rules/OfflineProfitDataHandler.h"

namespace game {

namespace {

using Kind = GuestBehaviorEnum;

}  // namespace

void GuestGenMgr::Awake() {
    SceneInstance::Awake();
    Subscribe(true);
}

void GuestGenMgr::OnDestroy() {
    Subscribe(false);
    if (_timer) _timer->Stop();
    SceneInstance::OnDestroy();
}

// Adding and removing share one set of delegates, so an event added here must also appear in the
// other branch; otherwise the bus would keep a delegate bound to a destroyed manager.
void GuestGenMgr::Subscribe(bool on) {
    auto& bus = EventMgr::Instance();
    auto upgrade = eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &GuestGenMgr::OnDeviceUpgrade);
    auto remove = eng::Delegate<Guest*>::Method(this, &GuestGenMgr::OnGuestRemove);
    auto unlock = eng::Delegate<int>::Method(this, &GuestGenMgr::OnGuestUnlock);
    auto hotSell = eng::Delegate<bool>::Method(this, &GuestGenMgr::OnHotSellStateChange);
    if (on) {
        bus.propertyChangeEvent.AddListener(upgrade);
        bus.guestRemove.AddListener(remove);
        bus.guestUnlock.AddListener(unlock);
        bus.hotSellStateChange.AddListener(hotSell);
    } else {
        bus.propertyChangeEvent.RemoveListener(upgrade);
        bus.guestRemove.RemoveListener(remove);
        bus.guestUnlock.RemoveListener(unlock);
        bus.hotSellStateChange.RemoveListener(hotSell);
    }
}

void GuestGenMgr::Init() {
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    InitWith(assets ? assets->GetGuestPrefabList() : std::vector<std::shared_ptr<eng::Template>>{});
}

void GuestGenMgr::InitWith(std::vector<std::shared_ptr<eng::Template>> prefabs) {
    _prefabList = std::move(prefabs);
    Guest::KeepProgressBarRoom();
    if (!TimeMgr::instance) {
        LogUtil::LogErr("GuestGenMgr: no TimeMgr; guests are not spawned");
        return;
    }
    // The callbacks can run after this manager is gone, so they hold a Ref and test it at each
    // call instead of capturing this.
    eng::Ref<GuestGenMgr> self(this);
    _timer = TimeMgr::instance->IntervalByTimer(CurrentPeriod(HotSellMgr::Instance().isInHotSell), [self] {
        if (GuestGenMgr* mgr = self.Get()) mgr->AutoGen();
    });
    InitEnableGuestIdList();
    TimeMgr::instance->NextFrameDo([self] {
        if (GuestGenMgr* mgr = self.Get()) mgr->GenerateGuestAtOpenGame();
    });
}

// The property counts guests per minute: the default of 10 gives one each 6 seconds, 20 gives one
// each 3. Zero or a negative value falls back to the default, which also avoids dividing by zero.
float GuestGenMgr::GetGenGuestDuration() const {
    const int speed = GamePropertyMgr::Instance().TryGetPropertyValue(
        parkObjIdEnum::Mascot, PropertyIdEnum::PublicGenGuestSpeed, static_cast<int>(kDefaultSpawnSpeed));
    return 60.0f / static_cast<float>(speed > 0 ? speed : kDefaultSpawnSpeed);
}

float GuestGenMgr::CurrentPeriod(bool inHotSell) const {
    return GetGenGuestDuration() / (inHotSell ? GameConfig::hotSellSpeedMultiple : 1.0f);
}

// The _canGenGuest switch holds back the timer's spawns only; direct calls to CommonGenOneGuest
// and the bursts do not look at it.
bool GuestGenMgr::ShouldAutoGenGuest() const {
    TicketZoneMgr* ticket = TicketZoneMgr::instance;
    return ticket && ticket->HasFreeQueue() && _canGenGuest;
}

void GuestGenMgr::AutoGen() {
    if (ShouldAutoGenGuest()) CommonGenOneGuest();
}

void GuestGenMgr::OnDeviceUpgrade(parkObjIdEnum parkObjId, PropertyIdEnum) {
    // An upgrade during a hot sell keeps the hot sell's pace.
    if (parkObjId == parkObjIdEnum::Mascot && _timer)
        _timer->SetIntervalDuration(CurrentPeriod(HotSellMgr::Instance().isInHotSell));
}

// Uses the flag carried by the event, so the new period does not depend on whether HotSellMgr has
// already updated its own state.
void GuestGenMgr::OnHotSellStateChange(bool isStart) {
    if (_timer) _timer->SetIntervalDuration(CurrentPeriod(isStart));
}

void GuestGenMgr::OnGuestUnlock(int) { InitEnableGuestIdList(); }

// Rebuilt from scratch at each unlock. The two children are left out so that random spawns never
// pick them; GenerateSchoolGuest names them directly. The order matters, because the tutorials
// take their kinds by index.
void GuestGenMgr::InitEnableGuestIdList() {
    enableGuestIdList.clear();
    for (int id : GuestDataHandler::Instance().GetUnlockedGuestList())
        if (id != static_cast<int>(GuestIdEnum::LittleBoy) && id != static_cast<int>(GuestIdEnum::LittleGirl))
            enableGuestIdList.push_back(id);
}

void GuestGenMgr::OnGuestRemove(Guest* guest) {
    auto it = std::find(activeGuestList.begin(), activeGuestList.end(), guest);
    // A guest not in the active list is ignored, so a repeated remove event neither counts twice
    // nor frees the object twice.
    if (it == activeGuestList.end()) return;
    activeGuestList.erase(it);
    ++removedCount;
    guest->OnUnActive();
    if (ObjPoolMgr* pools = ObjPoolMgr::Instance()) pools->Free(&guest->gameObject());
}

std::optional<int> GuestGenMgr::KindAt(size_t index) const {
    if (index < enableGuestIdList.size()) return enableGuestIdList[index];
    LogUtil::LogErr("no unlocked guest kind to spawn");
    return std::nullopt;
}

std::optional<int> GuestGenMgr::KindOrNone(size_t index) const {
    if (index < enableGuestIdList.size()) return enableGuestIdList[index];
    return std::nullopt;
}

std::optional<int> GuestGenMgr::RandomKind() const {
    // On an empty list KindAt(0) supplies both the error line and the nullopt.
    if (enableGuestIdList.empty()) return KindAt(0);
    return enableGuestIdList[static_cast<size_t>(RandomUtil::GetRandomIndexInList(enableGuestIdList))];
}

PathFindingNode* GuestGenMgr::GetRandomBornNode() const {
    if (bornNodeList.empty()) return nullptr;
    // The upper bound is exclusive, so the result is a valid index. The chosen Ref may still yield
    // null, which the caller has to check.
    return bornNodeList[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(bornNodeList.size())))].Get();
}

Guest* GuestGenMgr::CommonGenOneGuest() {
    std::optional<int> kind = RandomKind();
    PathFindingNode* born = GetRandomBornNode();
    // A missing kind was already logged by RandomKind, so this return is silent.
    if (!kind) return nullptr;
    if (!born) {
        LogUtil::LogErr("no spawn node for guests");
        return nullptr;
    }
    GuestData data(*kind);
    GuestBehaviourMgr::Instance().InitGuestBehaviourData(data);
    return GenOneGuest(data, born->transform().position());
}

// The order matters: OnRecover clears the pooled object's earlier life before Init gives it the
// new data, and the position is set before Init and the guestGen listeners run. guestData must
// hold its final itinerary by now.
Guest* GuestGenMgr::GenOneGuest(const GuestData& guestData, eng::Vector3 pos) {
    Guest* guest = RealGenOneGuest(guestData);
    if (!guest) return nullptr;
    guest->OnRecover();
    activeGuestList.push_back(guest);
    guest->transform().SetPosition(pos);
    ++spawnedCount;
    guest->Init(guestData);
    EventMgr::Instance().guestGen.Invoke(guest);
    return guest;
}

std::string GuestGenMgr::SkinOf(int guestId) const {
    const GuestConfig* config = GuestConfigMgr::Instance().GetGuestConfigById(guestId);
    return config ? config->skin : std::string();
}

// Matches the name of a template's first root against the skin, so the two must be spelled alike.
// Null entries and templates without roots are passed over.
std::shared_ptr<eng::Template> GuestGenMgr::TemplateFor(const std::string& skin) const {
    for (const auto& prefab : _prefabList)
        if (prefab && !prefab->roots.empty() && prefab->roots.front().name == skin) return prefab;
    return nullptr;
}

// Returns null without pools, without a usable template, or when the pooled object has no Guest
// component. Where no template matches the skin, fail is called but the first template in the list
// is used, so succ can still follow in the same call.
Guest* GuestGenMgr::RealGenOneGuest(const GuestData& guestData, const GuestDone& succ, const GuestDone& fail) {
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    if (!pools) {
        LogUtil::LogErr("GuestGenMgr: no object pools");
        return nullptr;
    }
    const std::string skin = SkinOf(guestData.guestId);
    if (!pools->CheckHasObjPoolCreate(skin)) {
        std::shared_ptr<eng::Template> prefab = TemplateFor(skin);
        if (!prefab) {
            if (fail) fail(nullptr);
            prefab = _prefabList.empty() ? nullptr : _prefabList.front();
            LogUtil::LogWarn("guest prefab not found, id: " + std::to_string(guestData.guestId));
        }
        if (!prefab) {
            LogUtil::LogErr("no guest template to spawn from");
            return nullptr;
        }
        // The pool is keyed by the requested skin even when a substitute template fills it, so
        // later spawns of that skin reuse it without another warning.
        pools->TryCreateObjPoll(skin, prefab, kPoolInitNum);
    }
    eng::GameObject* obj = pools->GetObj(skin, container ? &container->transform() : nullptr);
    Guest* guest = obj ? obj->GetComponent<Guest>() : nullptr;
    if (!guest) {
        LogUtil::LogErr("guest template without a Guest: " + skin);
        if (fail) fail(nullptr);
        return nullptr;
    }
    if (succ) succ(guest);
    return guest;
}

// Step 0 only waits, so func first runs after one gap. With n = 3 it runs at about 0.6, 1.2 and
// 1.8 seconds, and step 3 ends the routine.
void GuestGenMgr::IntervalInvokeFunc(int n, std::function<void()> func) {
    if (n <= 0) return;
    StartRoutine([n, func = std::move(func)](int step) {
        if (step > 0) func();
        return step >= n ? eng::Wait::Done() : eng::Wait::Seconds(kBurstGap);
    });
}

void GuestGenMgr::IntervalGenerateGuestQuickly(int n) {
    eng::Ref<GuestGenMgr> self(this);
    IntervalInvokeFunc(n, [self] {
        if (GuestGenMgr* mgr = self.Get()) mgr->CommonGenOneGuest();
    });
}

void GuestGenMgr::GenerateGuestAtOpenGame() {
    // A first login gets no opening burst.
    if (UserDataHandler::Instance().IsFirstLogin()) return;
    const int n = OfflineProfitDataHandler::Instance().GetInitGuestNumber();
    if (n > 0) IntervalGenerateGuestQuickly(n);
}

void GuestGenMgr::GenerateGuestsByFunctionCard(int n) { IntervalGenerateGuestQuickly(n); }
void GuestGenMgr::GenerateGuestByHotSell(int n) { IntervalGenerateGuestQuickly(n); }

// The first guest comes at once and carries the flag; the rest follow by burst. With n = 4, one
// appears now and three at 0.6-second gaps; with n = 1 the burst gets 0 and returns.
void GuestGenMgr::GenGuestByPublicity(int n) {
    if (n <= 0) return;
    GenOnePublicityGuest(true);
    eng::Ref<GuestGenMgr> self(this);
    IntervalInvokeFunc(n - 1, [self] {
        if (GuestGenMgr* mgr = self.Get()) mgr->GenOnePublicityGuest(false);
    });
}

Guest* GuestGenMgr::GenOnePublicityGuest(bool isFirstGuest) {
    std::optional<int> kind = RandomKind();
    // Uses the first spawn node instead of a random one, so the whole group appears at the same
    // place.
    PathFindingNode* born = bornNodeList.empty() ? nullptr : bornNodeList.front().Get();
    if (!kind || !born) {
        if (!born) LogUtil::LogErr("no spawn node for guests");
        return nullptr;
    }
    GuestData data(*kind);
    GuestBehaviourMgr::Instance().InitGuestBehaviourData(data);
    // Must be set before GenOneGuest, which hands the data to the guest's Init.
    data.isFlag = isFirstGuest;
    return GenOneGuest(data, born->transform().position());
}

Guest* GuestGenMgr::GenerateSchoolGuest(eng::Vector3 pos) {
    GuestData data(static_cast<int>(RandomUtil::FlipCoin() ? GuestIdEnum::LittleBoy : GuestIdEnum::LittleGirl));
    // Set before the itinerary is built: since the type is not Normal, the misbehaviour, bubble,
    // emoji and tips steps leave the child alone.
    data.guestType = GuestType::SchoolGuest;
    GuestBehaviourMgr::Instance().InitGuestBehaviourData(data);
    return GenOneGuest(data, pos);
}

// Skips GuestBehaviourMgr, so nothing is added to the given itinerary; changing rooms and belts
// must be written into it. A missing kind becomes the fallback id, but a missing position means no
// guest.
Guest* GuestGenMgr::GenTutorialGuest(std::optional<int> kind, std::vector<GuestBehaviorEnum> itinerary,
                                     std::optional<eng::Vector3> pos) {
    if (!pos) {
        LogUtil::LogErr("no spawn node for guests");
        return nullptr;
    }
    GuestData data(kind.value_or(kFallbackGuestId));
    data.guestEventList = std::move(itinerary);
    // The itinerary is set directly; a pooled object may carry an earlier life and starts clean like any spawn.
    return GenOneGuest(data, *pos);
}

namespace {

std::optional<eng::Vector3> NodePos(PathFindingNode* node) {
    if (!node) return std::nullopt;
    return node->transform().position();
}

}  // namespace

Guest* GuestGenMgr::GenOneGuestByBehaviourForTutorial1(GuestBehaviorEnum) {
    PathFindingNode* last = bornNodeList.empty() ? nullptr : bornNodeList.back().Get();
    return GenTutorialGuest(KindOrNone(0), {Kind::Tutorial1}, NodePos(last));
}

Guest* GuestGenMgr::GenOneGuestByBehaviourForTutorial2() {
    // The hook may be unset or return nothing; the last spawn node is used in both cases.
    std::optional<eng::Vector3> pos = tutorial2StartPoint ? tutorial2StartPoint() : std::nullopt;
    if (!pos && !bornNodeList.empty()) pos = NodePos(bornNodeList.back().Get());
    return GenTutorialGuest(KindOrNone(0),
                            {Kind::Tutorial2, Kind::SkiLow, Kind::DoSkiingLow, Kind::DressingLeave, Kind::LeavePark,
                             Kind::FinalLeaveAndComplete},
                            pos);
}

Guest* GuestGenMgr::GenOneGuestForAirPlaneTutorial(eng::Vector3 pos) {
    // Takes the second unlocked kind if there is one, otherwise the first: two kinds give index 1,
    // one kind gives index 0. With none, KindOrNone returns nullopt and the fallback id is used.
    const size_t at = enableGuestIdList.size() >= 2 ? 1 : 0;
    std::optional<int> kind = KindOrNone(at);
    return GenTutorialGuest(kind, {Kind::TutorialAirPlane, Kind::LeavePark, Kind::FinalLeaveAndComplete}, pos);
}

Guest* GuestGenMgr::GenOneGuestForBadBehaviourTutorial(eng::Vector3 pos) {
    return GenTutorialGuest(KindOrNone(0), {Kind::TutorialBadBehaviour}, pos);
}

Guest* GuestGenMgr::GenOneGuestForQuickUpgradeTutorial(eng::Vector3 pos) {
    // The empty test comes first because RandomKind would log an error, while here the fallback id
    // is an accepted result.
    Guest* guest =
        GenTutorialGuest(enableGuestIdList.empty() ? std::nullopt : RandomKind(), {Kind::TutorialUpgrade}, pos);
    if (!guest) return nullptr;
    // Applied after the spawn so that OnRecover and Init have already run; guestGen listeners
    // therefore see the guest before these two settings.
    guest->SetWalkAnimState(WalkAnimState::WalkOutsideUseFoot);
    guest->isOnSnow = true;
    return guest;
}

}  // namespace game
