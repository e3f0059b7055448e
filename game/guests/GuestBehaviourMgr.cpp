/*
 * Keeps the list of activities open to guests and turns it into an ordered itinerary for each new
 * guest. Init fills the list and hooks the unlock events, which rerun the same fill.
 * InitGuestBehaviourData then builds in a fixed order: drawn activities, special guest kinds,
 * fixed first and last entries, changing rooms, belts. guestType is the shared switch: a step that
 * claims a Normal guest changes it, so later special steps pass that guest by.
 */
#include "game/guests/GuestBehaviourMgr.h"

#include <algorithm>
#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/GuestGiveTipsUnlockMgr.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

namespace {

using Kind = GuestBehaviorEnum;

constexpr int kDrawGuard = 50;
// Made once: written whenever a full belt cuts a guest's ski runs.
const std::string kSkiDroppedLine = "移除滑雪事件。";

bool OnSnow(Kind kind) { return CommonClassExtension::IsOnSnow(static_cast<int>(kind)); }
bool IsSki(Kind kind) { return CommonClassExtension::IsSkiEvent(static_cast<int>(kind)); }
bool ZoneOpen(parkObjIdEnum zone) { return ZoneDataHandler::Instance().IsZoneUnlock(zone); }

}  // namespace

void GuestBehaviourMgr::Init() {
    _allRandomBehaviourList = {Kind::Play,           Kind::Food,          Kind::Shopping,
                               Kind::DoSkiingLow,    Kind::SkiHigh,       Kind::VendingMachine,
                               Kind::SnowSculpture,  Kind::EasyPlay,      Kind::SnowRing};
    InitEnableBehaviourList();
    Subscribe();
}

void GuestBehaviourMgr::Subscribe() {
    // Without this guard a second Init would add the listener again and each unlock would rescan
    // the list several times.
    if (_subscribed) return;
    auto& bus = EventMgr::Instance();
    auto listener = eng::Delegate<parkObjIdEnum>::Static("GuestBehaviourMgr.OnParkObjUnlock", [](parkObjIdEnum id) {
        GuestBehaviourMgr::Instance().OnParkObjUnlock(id);
    });
    bus.deviceUnlock.AddListener(listener);
    bus.buildingUnlock.AddListener(listener);
    bus.designerZoneUnlock.AddListener(listener);
    _subscribed = true;
}

void GuestBehaviourMgr::InitEnableBehaviourList() {
    // Kinds already listed are skipped, so a rerun adds no duplicates, which would raise a kind's
    // chance in the draw.
    for (Kind kind : _allRandomBehaviourList) {
        if (std::find(_enableRandomBehaviorList.begin(), _enableRandomBehaviorList.end(), kind) !=
            _enableRandomBehaviorList.end())
            continue;
        if (CheckIsBehaviourEnable(kind)) _enableRandomBehaviorList.push_back(kind);
    }
    std::string line;
    for (Kind kind : _enableRandomBehaviorList) line += GuestBehaviourMainCtrl::KindName(kind) + "|";
    LogUtil::Log(line);
}

bool GuestBehaviourMgr::CheckIsBehaviourEnable(GuestBehaviorEnum kind) {
    switch (kind) {
        case Kind::Play: return ZoneOpen(parkObjIdEnum::PlayZone);
        case Kind::Food: return ZoneOpen(parkObjIdEnum::FoodZone);
        case Kind::Shopping: return ZoneOpen(parkObjIdEnum::ShoppingZone);
        case Kind::DoSkiingLow: return ZoneOpen(parkObjIdEnum::SkiLowZone);
        case Kind::SkiHigh:
            // Also refreshes the flag DrawActivities reads when it has to add a ski run.
            isSkiHighUnlock = ZoneOpen(parkObjIdEnum::SkiHighZone);
            return isSkiHighUnlock;
        case Kind::SnowSculpture: return ZoneOpen(parkObjIdEnum::SnowSculptureZone);
        case Kind::EasyPlay: return ZoneOpen(parkObjIdEnum::PlaySnowZone);
        case Kind::SnowRing: return DeviceDataHandler::Instance().IsDeviceUnlock(parkObjIdEnum::SkiRing);
        case Kind::VendingMachine: return true;
        default: return false;
    }
}

void GuestBehaviourMgr::OnParkObjUnlock(parkObjIdEnum) { InitEnableBehaviourList(); }

int GuestBehaviourMgr::GetRandomEventNum() { return eng::Random::Range(2, 5); }

std::vector<GuestBehaviorEnum> GuestBehaviourMgr::DrawActivities() const {
    const int n = eng::Random::Range(2, 5);
    std::vector<Kind> pool = _enableRandomBehaviorList;
    std::vector<Kind> drawn;
    // Each turn moves one entry from pool to drawn, so no entry is drawn twice; with two
    // activities enabled and n = 4 the guest gets two.
    for (int guard = 0; static_cast<int>(drawn.size()) < n && !pool.empty(); ++guard) {
        if (guard >= kDrawGuard) {
            LogUtil::LogErr("while 死循环了");
            break;
        }
        const int at = RandomUtil::GetRandomIndexInList(pool);
        drawn.push_back(pool[static_cast<size_t>(at)]);
        pool.erase(pool.begin() + at);
    }
    // A draw without a ski run has one random entry overwritten, so its length stays the same:
    // {Play, Food} may become {Play, DoSkiingLow}. An empty draw has nothing to overwrite and is
    // returned as it is.
    if (drawn.empty() || std::any_of(drawn.begin(), drawn.end(), IsSki)) return drawn;
    const Kind ski = isSkiHighUnlock && RandomUtil::DoRand(0.5f) ? Kind::SkiHigh : Kind::DoSkiingLow;
    drawn[static_cast<size_t>(RandomUtil::GetRandomIndexInList(drawn))] = ski;
    return drawn;
}

void GuestBehaviourMgr::AddBadBehaviour(GuestData& data, std::vector<GuestBehaviorEnum>& drawn) const {
    if (data.guestType != GuestType::Normal || drawn.empty()) return;
    // This takes the entry off the waiting stack, so the checks above must come first; a guest who
    // cannot carry it would otherwise use it up.
    const Kind bad = GuestBadBehaviourMgr::Instance().GetWaitingBadBehaviour();
    if (bad == Kind::None) return;
    // The misbehaviour goes before the last activity: {Food, SkiHigh, Play} with Quarrel becomes
    // {Food, SkiHigh, Quarrel, Play}. Fall also gets a low run right before it. The iterator is
    // reassigned because insert invalidates the old one.
    auto at = drawn.end() - 1;
    at = drawn.insert(at, bad);
    if (bad == Kind::Fall) drawn.insert(at, Kind::DoSkiingLow);
    data.hasBadBehaviour = true;
    data.guestType = GuestType::BadBehaviour;
    LogUtil::Log("生成负面事件客人");
}

void GuestBehaviourMgr::AddBubble(GuestData& data) const {
    if (data.guestType != GuestType::Normal || !_bubbleQuery) return;
    const GuestBubbleEnum bubble = _bubbleQuery();
    if (bubble == GuestBubbleEnum::None) return;
    data.guestType = GuestType::Bubble;
    data.guestBubble = bubble;
    LogUtil::Log("生成游客气泡客人");
}

void GuestBehaviourMgr::AddFixedEntries(std::vector<GuestBehaviorEnum>& list) {
    list.insert(list.begin(), {Kind::TicketOffice, Kind::LeasingOffice});
    list.push_back(Kind::LeavePark);
    list.push_back(Kind::FinalLeaveAndComplete);
}

// Puts a changing room wherever two neighbours differ in being on snow: off, on, on, off becomes
// off, DressingEnter, on, on, DressingLeave, off. Walking backwards keeps the pairs still to be
// compared at their indices. The fixed entries must already be there, or the changes next to them
// would be missed.
void GuestBehaviourMgr::InsertDressingRooms(std::vector<GuestBehaviorEnum>& list) {
    for (size_t b = list.size(); b-- > 1;) {
        const Kind a = list[b - 1];
        const Kind next = list[b];
        if (OnSnow(a) && !OnSnow(next)) list.insert(list.begin() + static_cast<long>(b), Kind::DressingLeave);
        else if (!OnSnow(a) && OnSnow(next)) list.insert(list.begin() + static_cast<long>(b), Kind::DressingEnter);
    }
}

// Both slopes get a SkiLow entry directly before the run. Going backwards matters: a forward walk
// would meet the shifted ski entry again and insert without end.
void GuestBehaviourMgr::InsertBelts(std::vector<GuestBehaviorEnum>& list) {
    for (size_t i = list.size(); i-- > 0;)
        if (list[i] == Kind::DoSkiingLow || list[i] == Kind::SkiHigh)
            list.insert(list.begin() + static_cast<long>(i), Kind::SkiLow);
}

// Comes last in the build because it throws away the whole itinerary for a two-entry one. The
// waiting tips are moved only after the type check, so a guest already claimed leaves them for a
// later one.
void GuestBehaviourMgr::MakeTipsGuest(GuestData& data) {
    if (data.guestType != GuestType::Normal) return;
    GuestGiveTipsUnlockMgr& tips = GuestGiveTipsUnlockMgr::Instance();
    if (!tips.HasWaitingTipsForGenGuest()) return;
    tips.MoveWaitingTipsToGuestBehaviour();
    data.guestEventList = {Kind::GiveTipsForUnlockAndUpgrade, Kind::FinalLeaveAndComplete};
    data.guestType = GuestType::Tips;
    LogUtil::Log("生成带提示客人");
}

GuestData& GuestBehaviourMgr::InitGuestBehaviourData(GuestData& guestData) {
    std::vector<Kind> list = DrawActivities();
    AddBadBehaviour(guestData, list);
    AddBubble(guestData);
    if (guestData.guestType == GuestType::Normal && RandomUtil::DoRand(GameConfig::guestWithEmojiOdd))
        guestData.guestType = GuestType::Emoji;
    AddFixedEntries(list);
    InsertDressingRooms(list);
    InsertBelts(list);
    guestData.guestEventList = std::move(list);
    MakeTipsGuest(guestData);
    return guestData;
}

// The SkiHigh entry stays and a low run is added behind it: {SkiLow, SkiHigh, Play} becomes
// {SkiLow, SkiHigh, DoSkiingLow, Play}. Indices up to SkiHigh do not move.
void GuestBehaviourMgr::FixSkiHighBehaviourToSkiLowCauseQueueIsFull(GuestData& guestData) {
    auto& list = guestData.guestEventList;
    auto it = std::find(list.begin(), list.end(), Kind::SkiHigh);
    if (it != list.end()) list.insert(it + 1, Kind::DoSkiingLow);
}

void GuestBehaviourMgr::FixSkiLowWhenSkiLowBeltQueueFull(GuestData& guestData, int curPhase) {
    auto& list = guestData.guestEventList;
    // Only entries still ahead of the one being carried out may go, and never the first belt ride.
    auto first = std::find(list.begin(), list.end(), Kind::SkiLow);
    const int firstSkiLow = first == list.end() ? -1 : static_cast<int>(first - list.begin());
    // With SkiLow at 3 and 6, DoSkiingLow at 4, SkiHigh at 7 and curPhase 3, entries 7, 6 and 4
    // go. Erasing from the back keeps the remaining indices valid, and the current phase never
    // shifts.
    const int keepThrough = std::max(firstSkiLow, curPhase);
    for (int i = static_cast<int>(list.size()) - 1; i > keepThrough; --i) {
        const Kind kind = list[static_cast<size_t>(i)];
        if (kind != Kind::SkiLow && kind != Kind::SkiHigh && kind != Kind::DoSkiingLow) continue;
        LogUtil::Log(kSkiDroppedLine);
        list.erase(list.begin() + i);
    }
}

void GuestBehaviourMgr::SetBubbleSeam(BubbleQuery query, BubbleStart start) {
    _bubbleQuery = std::move(query);
    _bubbleStart = std::move(start);
}

void GuestBehaviourMgr::StartGuestBubble(Guest* guest) const {
    // Until SetBubbleSeam supplies a start function, this does nothing.
    if (_bubbleStart) _bubbleStart(guest);
}

}  // namespace game
