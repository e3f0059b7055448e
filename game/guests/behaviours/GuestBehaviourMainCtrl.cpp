/*
 * Carries a guest through its list of events for one life, entering one controller at a time. A
 * finished controller calls StartNextBehaviour, which advances curGuestEventPhase and goes through
 * SwitchBehaviour to leave the old controller and enter the new one. Controllers come from the
 * guest's kept set first, then from this object's own dictionary, which is filled on demand.
 * Makers for further kinds sit in a registry shared by all guests, whose version tells kept sets
 * when to rebuild. Calls that move the guest on do nothing once its life has changed.
 */
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"

#include <algorithm>
#include <iterator>

#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/behaviours/GuestBehaviourCtrlBase.h"
#include "game/guests/behaviours/dressing/GuestDressingEnterBehaviourCtrl.h"
#include "game/guests/behaviours/dressing/GuestDressingLeaveBehaviourCtrl.h"
#include "game/guests/behaviours/lease/GuestLeaseBehaviourCtrl.h"
#include "game/guests/behaviours/leave/GuestLeaveAndCompleteBehaviourCtrl.h"
#include "game/guests/behaviours/leave/GuestLeaveParkBehaviourCtrl.h"
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"

namespace game {

namespace {

using Kind = GuestBehaviorEnum;

struct ExtraMaker {
    GuestBehaviourMainCtrl::Maker maker;
    bool kept = false;
};

struct Registry {
    std::map<Kind, ExtraMaker> makers;
    std::vector<Kind> keptKinds;
    unsigned version = 0;
};

constexpr Kind kOwnKinds[] = {Kind::TicketOffice,  Kind::LeasingOffice, Kind::DressingEnter,
                              Kind::DressingLeave, Kind::LeavePark,     Kind::FinalLeaveAndComplete};

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kBubbleStartLine = "开始展示气泡";
const std::string kFallDroppedLine = "因为低级滑雪区没有位置，所以中断负面事件";

bool IsOwn(Kind kind) { return std::find(std::begin(kOwnKinds), std::end(kOwnKinds), kind) != std::end(kOwnKinds); }

template <class Ctrl>
std::shared_ptr<GuestBehaviourCtrlBase> Make(Guest* guest) {
    return std::make_shared<Ctrl>(guest);
}

// The guests' own kinds, which are always kept.
std::shared_ptr<GuestBehaviourCtrlBase> MakeOwn(Kind kind, Guest* guest) {
    switch (kind) {
        case Kind::TicketOffice: return Make<GuestTicketOfficeBehaviourCtrl>(guest);
        case Kind::LeasingOffice: return Make<GuestLeaseBehaviourCtrl>(guest);
        case Kind::DressingEnter: return Make<GuestDressingEnterBehaviourCtrl>(guest);
        case Kind::DressingLeave: return Make<GuestDressingLeaveBehaviourCtrl>(guest);
        case Kind::LeavePark: return Make<GuestLeaveParkBehaviourCtrl>(guest);
        case Kind::FinalLeaveAndComplete: return Make<GuestLeaveAndCompleteBehaviourCtrl>(guest);
        default: return nullptr;
    }
}

// The six own kinds are listed whatever is registered, and a registered own kind is not added
// twice: keeping Food gives seven kinds, keeping TicketOffice still six. The version goes up on
// every registration, even one that is not kept, so each guest's set is remade at its next life.
void RefreshKeptKinds(Registry& registry) {
    registry.keptKinds.assign(std::begin(kOwnKinds), std::end(kOwnKinds));
    for (const auto& [kind, entry] : registry.makers)
        if (entry.kept && entry.maker && !IsOwn(kind)) registry.keptKinds.push_back(kind);
    std::sort(registry.keptKinds.begin(), registry.keptKinds.end());
    ++registry.version;
}

// Built on first use, so registering from another file's static initialiser works in any order,
// and not deleted, so it can still be reached during shutdown.
Registry& TheRegistry() {
    static Registry* registry = [] {
        auto* made = new Registry;
        RefreshKeptKinds(*made);
        return made;
    }();
    return *registry;
}

void Register(Kind kind, GuestBehaviourMainCtrl::Maker maker, bool kept) {
    Registry& registry = TheRegistry();
    registry.makers[kind] = ExtraMaker{std::move(maker), kept};
    RefreshKeptKinds(registry);
}

}  // namespace

void GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum kind, Maker maker) {
    Register(kind, std::move(maker), false);
}

void GuestBehaviourMainCtrl::RegisterKeptCtrl(GuestBehaviorEnum kind, Maker maker) {
    Register(kind, std::move(maker), true);
}

// The reference is to the live list, which a registration rewrites, so nothing may be registered
// while it is being walked.
const std::vector<GuestBehaviorEnum>& GuestBehaviourMainCtrl::KeptKinds() { return TheRegistry().keptKinds; }

unsigned GuestBehaviourMainCtrl::RegistryVersion() { return TheRegistry().version; }

// The own kinds win over a maker registered for the same kind. Null for a kind registered without
// kept; its controller is made by GetBehaviourCtrl for one life.
std::shared_ptr<GuestBehaviourCtrlBase> GuestBehaviourMainCtrl::MakeKeptCtrl(GuestBehaviorEnum kind, Guest* guest) {
    if (std::shared_ptr<GuestBehaviourCtrlBase> own = MakeOwn(kind, guest)) return own;
    const auto& makers = TheRegistry().makers;
    auto extra = makers.find(kind);
    return extra != makers.end() && extra->second.kept && extra->second.maker ? extra->second.maker(guest) : nullptr;
}

std::string GuestBehaviourMainCtrl::KindName(GuestBehaviorEnum kind) {
    switch (kind) {
        case Kind::None: return "None";
        case Kind::TicketOffice: return "TicketOffice";
        case Kind::LeasingOffice: return "LeasingOffice";
        case Kind::DressingEnter: return "DressingEnter";
        case Kind::DressingLeave: return "DressingLeave";
        case Kind::Play: return "Play";
        case Kind::Food: return "Food";
        case Kind::Shopping: return "Shopping";
        case Kind::SkiLow: return "SkiLow";
        case Kind::SkiHigh: return "SkiHigh";
        case Kind::DoSkiingLow: return "DoSkiingLow";
        case Kind::LeavePark: return "LeavePark";
        case Kind::VendingMachine: return "VendingMachine";
        case Kind::FinalLeaveAndComplete: return "FinalLeaveAndComplete";
        case Kind::SnowSculpture: return "SnowSculpture";
        case Kind::EasyPlay: return "EasyPlay";
        case Kind::SnowRing: return "SnowRing";
        case Kind::GiveTipsForUnlockAndUpgrade: return "GiveTipsForUnlockAndUpgrade";
        case Kind::Fall: return "Fall";
        case Kind::ThrowRubbish: return "ThrowRubbish";
        case Kind::Quarrel: return "Quarrel";
        case Kind::Tutorial1: return "Tutorial1";
        case Kind::Tutorial2: return "Tutorial2";
        case Kind::TutorialBadBehaviour: return "TutorialBadBehaviour";
        case Kind::TutorialUpgrade: return "TutorialUpgrade";
        case Kind::TutorialAirPlane: return "TutorialAirPlane";
    }
    return std::to_string(static_cast<int>(kind));
}

GuestBehaviourMainCtrl::GuestBehaviourMainCtrl(Guest* guest, GuestData* guestData)
    : _guest(guest), _guestData(guestData), _life(guest->life()) {}

bool GuestBehaviourMainCtrl::Alive() const { return _guest->life() == _life; }

// Goes by number: 100, 101 and 102 count and 103 does not, so a misbehaviour kind numbered outside
// needs this range widened.
bool GuestBehaviourMainCtrl::IsBadBehaviour(GuestBehaviorEnum kind) {
    const int v = static_cast<int>(kind);
    return v >= 100 && v <= 102;
}

// Runs before the phase moves on, so curBehaviour is still the entry just finished. The bubble
// starts after the first random event, and the flag keeps it from starting again.
void GuestBehaviourMainCtrl::MaybeStartBubble() {
    if (_guestData->guestBubble == GuestBubbleEnum::None || hasFinishFirstRandomEvent) return;
    if (curBehaviour == Kind::None || !CommonClassExtension::IsRandomEvent(static_cast<int>(curBehaviour))) return;
    LogUtil::Log(kBubbleStartLine);
    hasFinishFirstRandomEvent = true;
    StartGuestBubble();
}

void GuestBehaviourMainCtrl::StartNextBehaviour() {
    if (!Alive()) return;
    MaybeStartBubble();
    const auto& list = _guestData->guestEventList;
    ++curGuestEventPhase;
    if (curGuestEventPhase >= static_cast<int>(list.size())) {
        LogUtil::LogErr("start next behaviour error");
        return;
    }
    // With the phase at 1 and a refused misbehaviour there, the phase becomes 2 and that entry is
    // entered instead. The refused entry may have been the last, hence the second range check.
    if (IsBadBehaviour(list[static_cast<size_t>(curGuestEventPhase)]) &&
        !GuestBadBehaviourMgr::Instance().CanGuestDoBadBehaviour())
        ++curGuestEventPhase;
    if (curGuestEventPhase >= static_cast<int>(list.size())) {
        LogUtil::LogErr("start next behaviour error");
        return;
    }
    SwitchBehaviour(list[static_cast<size_t>(curGuestEventPhase)]);
}

// This and StartNextBehaviour can call each other, but each round raises the phase, so a run of
// unusable entries stops at the end of the list.
void GuestBehaviourMainCtrl::SwitchBehaviour(GuestBehaviorEnum kind) {
    if (!Alive()) return;
    // An entry nobody can carry out is passed over, so the guest still reaches its way out.
    if (!TrySwitchBehaviour(kind)) StartNextBehaviour();
}

bool GuestBehaviourMainCtrl::TrySwitchBehaviour(GuestBehaviorEnum kind) {
    // The old controller is left even when no new one is found; it then stays current and is left
    // once more on the next switch.
    if (curBehaviourCtrl) curBehaviourCtrl->ExitBehaviour();
    GuestBehaviourCtrlBase* ctrl = CtrlFor(kind);
    if (!ctrl) {
        LogUtil::LogErr("switch behaviour error, behaviour is null");
        return false;
    }
    // Both are set before entering, because EnterBehaviour can hand control on at once and start a
    // nested switch; setting them afterwards would overwrite what that switch chose.
    curBehaviour = kind;
    curBehaviourCtrl = ctrl;
    curBehaviourCtrl->EnterBehaviour();
    return true;
}

GuestBehaviourCtrlBase* GuestBehaviourMainCtrl::CtrlFor(GuestBehaviorEnum kind) {
    if (GuestBehaviourCtrlBase* kept = _guest->KeptBehaviourCtrl(kind)) {
        // Kept controllers exist before they are used, so this bit is what lets FindCtrl tell
        // which ones were asked for in this run.
        _enteredKept.set(KindBit(kind));
        return kept;
    }
    auto it = _behaviourCtrlDict.find(kind);
    if (it != _behaviourCtrlDict.end()) return it->second.get();
    std::shared_ptr<GuestBehaviourCtrlBase> made = GetBehaviourCtrl(kind);
    if (!made) return nullptr;
    return _behaviourCtrlDict.emplace(kind, std::move(made)).first->second.get();
}

std::shared_ptr<GuestBehaviourCtrlBase> GuestBehaviourMainCtrl::GetBehaviourCtrl(GuestBehaviorEnum kind) {
    if (std::shared_ptr<GuestBehaviourCtrlBase> own = MakeOwn(kind, _guest)) return own;
    const auto& makers = TheRegistry().makers;
    auto extra = makers.find(kind);
    if (extra != makers.end() && extra->second.maker) return extra->second.maker(_guest);
    LogUtil::LogErr("GetBehaviourCtrl error, " + KindName(kind));
    return nullptr;
}

// Makes nothing: null for a kind that was not asked for through CtrlFor yet, even if the guest
// keeps a controller for it.
GuestBehaviourCtrlBase* GuestBehaviourMainCtrl::FindCtrl(GuestBehaviorEnum kind) const {
    if (_enteredKept.test(KindBit(kind)))
        if (GuestBehaviourCtrlBase* kept = _guest->KeptBehaviourCtrl(kind)) return kept;
    auto it = _behaviourCtrlDict.find(kind);
    return it == _behaviourCtrlDict.end() ? nullptr : it->second.get();
}

// Searched from the end, so with Food at 0 and 2 the phase becomes 2 and the guest later goes on
// from 3. A kind not in the list only logs an error, and the current behaviour runs on.
void GuestBehaviourMainCtrl::SwitchTargetBehaviour(GuestBehaviorEnum kind) {
    if (!Alive()) return;
    const auto& list = _guestData->guestEventList;
    for (int i = static_cast<int>(list.size()) - 1; i >= 0; --i) {
        if (list[static_cast<size_t>(i)] != kind) continue;
        curGuestEventPhase = i;
        SwitchBehaviour(kind);
        return;
    }
    LogUtil::LogErr("SwitchTargetBehaviour error");
}

void GuestBehaviourMainCtrl::SwitchLastBehaviourAndLeave() {
    if (!Alive() || _guestData->guestEventList.empty()) return;
    curGuestEventPhase = static_cast<int>(_guestData->guestEventList.size()) - 1;
    SwitchBehaviour(_guestData->guestEventList.back());
}

// Tells the next entry as listed; StartNextBehaviour may still pass it over when misbehaviour is
// refused.
GuestBehaviorEnum GuestBehaviourMainCtrl::GetNextBehaviourType() const {
    const size_t next = static_cast<size_t>(curGuestEventPhase + 1);
    return next < _guestData->guestEventList.size() ? _guestData->guestEventList[next] : Kind::None;
}

// Only the last Fall from the current entry onwards is removed. Entries already passed are left
// alone, since erasing one would shift the list under curGuestEventPhase.
void GuestBehaviourMainCtrl::RemoveFallBadBehaviourIfQueueFull() {
    auto& list = _guestData->guestEventList;
    for (int i = static_cast<int>(list.size()) - 1; i >= curGuestEventPhase && i >= 0; --i) {
        if (list[static_cast<size_t>(i)] != Kind::Fall) continue;
        LogUtil::Log(kFallDroppedLine);
        list.erase(list.begin() + i);
        GuestBadBehaviourMgr::Instance().OnBadBehaviourInterrupt(_guest);
        return;
    }
}

void GuestBehaviourMainCtrl::LeaveParkComplete() { _guest->RemoveGuestImmediately(); }

void GuestBehaviourMainCtrl::StartGuestBubble() { GuestBehaviourMgr::Instance().StartGuestBubble(_guest); }

}  // namespace game
