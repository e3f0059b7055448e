/*
 * A repeating timer with a random period queues kinds of bad behaviour, which
 * GetWaitingBadBehaviour hands out one at a time. Two lists are kept apart:
 * guestWithBadBehaviourList, filled from the guest events, limits further queueing, while itemList
 * holds the running markers and decides whether the exclamation mark shows. StartBadBehaviour adds
 * a marker; BehaviourFinish and ForgetMarker take it off. Init has to run first, to start the
 * timer and bind the events.
 */
#include "game/guests/GuestBadBehaviourMgr.h"

#include <algorithm>

#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/BadBehaviourExclamationMark.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kTutorialOnlyOneLine = "新手引导只需一个负面事件游客。";
const std::string kHotSellLine = "在热卖中 不发生负面事件";
const std::string kTreasureHuntLine = "在寻宝中 不发生负面事件";
const std::string kFocusDoneLine = "移动镜头结束";

}  // namespace

void GuestBadBehaviourMgr::Init() {
    // Room for every marker that may run at once (the guests' and their litter's), so starting one grows nothing.
    itemList.reserve(kMarkerRoom);
    StartCountDown();
    BindEvent();
}

void GuestBadBehaviourMgr::StartCountDown() {
    if (!TimeMgr::instance) {
        LogUtil::LogErr("GuestBadBehaviourMgr: no TimeMgr, no bad behaviours");
        return;
    }
    if (timer) timer->Stop();
    timer = TimeMgr::instance->IntervalByTimer(GetCDTime(), [this] {
        // The new period is for the next wait; this firing still tries.
        if (timer) timer->SetIntervalDuration(GetCDTime());
        TryGenOneBadBehaviour();
    });
}

// The fuller the park, the shorter the wait. A bound belongs to the next tier: 0.59 draws from 40
// to 60, 0.6 from 20 to 40, 0.8 from 10 to 20.
float GuestBadBehaviourMgr::GetCDTime(float guestFullRate) {
    if (guestFullRate < 0.6f) return eng::Random::Range(40.0f, 60.0f);
    if (guestFullRate < 0.8f) return eng::Random::Range(20.0f, 40.0f);
    return eng::Random::Range(10.0f, 20.0f);
}

float GuestBadBehaviourMgr::GetCDTime() const {
    const MainZoneMgr* zone = MainZoneMgr::instance;
    // No zone, or a park without capacity, counts as empty and gets the longest waits.
    return GetCDTime(zone && zone->GetParkMaxGuestNum() > 0 ? zone->GetGuestFullRate() : 0.0f);
}

void GuestBadBehaviourMgr::TryGenOneBadBehaviour() {
    if (!ItemDataHandler::Instance().IsExpEnough(GameConfig::badBehaviourHardTutorialNeedExp)) return;
    const size_t cap = static_cast<size_t>(GameConfig::maxGuestWithBadBehaviourNumAtTheSameTime);
    // The cap holds for each list alone: with a cap of 3, two guests and two waiting kinds still
    // let another in.
    if (guestWithBadBehaviourList.size() >= cap || waitingBadBehaviourQueue.size() >= cap) return;
    if (TutorialDataHandler::Instance().HasBadBehaviourTutorialPass()) {
        waitingBadBehaviourQueue.push_back(
            badBehaviourList[static_cast<size_t>(RandomUtil::GetRandomIndexInList(badBehaviourList))]);
        return;
    }
    // Until the tutorial is passed, a new kind is queued only when both lists are empty, and it is
    // a Fall.
    if (!guestWithBadBehaviourList.empty() || !waitingBadBehaviourQueue.empty()) {
        LogUtil::Log(kTutorialOnlyOneLine);
        return;
    }
    waitingBadBehaviourQueue.push_back(GuestBehaviorEnum::Fall);
}

// Takes the newest kind, not the oldest: if Fall is pushed and then another kind, the other comes
// out first. The kind leaves the queue at once, so a caller that does not use it loses it.
GuestBehaviorEnum GuestBadBehaviourMgr::GetWaitingBadBehaviour() {
    if (waitingBadBehaviourQueue.empty()) return GuestBehaviorEnum::None;
    const GuestBehaviorEnum kind = waitingBadBehaviourQueue.back();
    waitingBadBehaviourQueue.pop_back();
    return kind;
}

// TryGenOneBadBehaviour does not ask this, so kinds go on queueing up to the cap during a hot sale
// or a treasure hunt.
bool GuestBadBehaviourMgr::CanGuestDoBadBehaviour() const {
    if (HotSellMgr::Instance().isInHotSell) {
        LogUtil::Log(kHotSellLine);
        return false;
    }
    if (isTreasureHuntRunning) {
        LogUtil::Log(kTreasureHuntLine);
        return false;
    }
    return true;
}

void GuestBadBehaviourMgr::BindEvent() {
    auto& bus = EventMgr::Instance();
    bus.guestGen.AddListener(
        eng::Delegate<Guest*>::Static("GuestBadBehaviourMgr.guestGen", [this](Guest* g) { OnGuestGen(g); }));
    bus.treasureHuntStartOrEnd.AddListener(eng::Delegate<bool>::Static(
        "GuestBadBehaviourMgr.treasureHunt", [this](bool running) { isTreasureHuntRunning = running; }));
}

void GuestBadBehaviourMgr::OnGuestGen(Guest* guest) {
    if (!guest || !guest->guestData.hasBadBehaviour) return;
    guestWithBadBehaviourList.push_back(guest);
    guest->guestRemoveEvent.AddListener(
        eng::Delegate<Guest*>::Static("GuestBadBehaviourMgr.remove", [this](Guest* g) { Forget(g); }));
}

// A guest not in the list is ignored, since an interrupted guest is forgotten once then and again
// when it is removed.
void GuestBadBehaviourMgr::Forget(Guest* guest) {
    auto it = std::find(guestWithBadBehaviourList.begin(), guestWithBadBehaviourList.end(), guest);
    if (it != guestWithBadBehaviourList.end()) guestWithBadBehaviourList.erase(it);
}

void GuestBadBehaviourMgr::OnBadBehaviourInterrupt(Guest* guest) { Forget(guest); }

void GuestBadBehaviourMgr::OnBadBehaviourIntervalReducePraiseValue(float value) {
    PraiseDataHandler::Instance().ReducePraiseByBadBehaviour(value);
}

// Add a marker only once: BehaviourFinish erases one entry, so a second would stay and keep the
// exclamation mark shown.
void GuestBadBehaviourMgr::StartBadBehaviour(BadBehaviourObj* obj) {
    if (!obj) return;
    itemList.push_back(obj);
    RefreshMark();
}

// A marker no longer in itemList is ignored, so a repeated call raises no second event. The guest
// loses its flag but is not taken off guestWithBadBehaviourList here, so it can still count toward
// the cap.
void GuestBadBehaviourMgr::BehaviourFinish(BadBehaviourObj* obj) {
    auto it = std::find(itemList.begin(), itemList.end(), obj);
    if (it == itemList.end()) return;
    // The iterator is used again for the erase below, so Stop must leave itemList unchanged.
    obj->Stop();
    Guest* guest = obj->GetBindingGuest();
    if (guest) guest->guestData.hasBadBehaviour = false;
    itemList.erase(it);
    EventMgr::Instance().completeGuestBadBehaviour.Invoke(obj->behaviorEnum, guest);
    RefreshMark();
}

// Drops the marker without Stop or an event, and leaves the guest's flag as it is.
void GuestBadBehaviourMgr::ForgetMarker(BadBehaviourObj* obj) {
    auto it = std::find(itemList.begin(), itemList.end(), obj);
    if (it == itemList.end()) return;
    itemList.erase(it);
    RefreshMark();
}

void GuestBadBehaviourMgr::RefreshMark() const {
    BadBehaviourExclamationMark* mark = BadBehaviourExclamationMark::instance;
    if (!mark) return;
    if (itemList.empty()) mark->Hide();
    else mark->Show();
}

void GuestBadBehaviourMgr::OnExclamationMarkClick() {
    BadBehaviourObj* first = GetFirstBehaviourObj();
    if (!first || !CameraFocusMgr::instance) return;
    CameraFocusMgr::instance->FocusByPos(first->GetTargetPos(), FocusLevelEnum::DoNotChange,
                                         [] { LogUtil::Log(kFocusDoneLine); }, FocusSpeedEnum::Normal);
}

void GuestBadBehaviourMgr::EarnPublicityBubble(BadBehaviourObj* obj) {
    if (!obj) return;
    Guest* guest = obj->GetBindingGuest();
    if (!publicityHandler) {
        LogUtil::LogWarn("bad behaviour: no publicity handler, the publicity bubble is not credited");
        return;
    }
    // A marker with no bound guest is credited at its own target position.
    publicityHandler(guest ? guest->GetPosition() : obj->GetTargetPos());
}

}  // namespace game
