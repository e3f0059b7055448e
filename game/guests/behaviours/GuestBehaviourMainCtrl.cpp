#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"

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

std::map<Kind, GuestBehaviourMainCtrl::Maker>& ExtraMakers() {
    static std::map<Kind, GuestBehaviourMainCtrl::Maker> makers;
    return makers;
}

template <class Ctrl>
std::shared_ptr<GuestBehaviourCtrlBase> Make(Guest* guest) {
    return std::make_shared<Ctrl>(guest);
}

}  // namespace

void GuestBehaviourMainCtrl::RegisterCtrl(GuestBehaviorEnum kind, Maker maker) {
    ExtraMakers()[kind] = std::move(maker);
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

bool GuestBehaviourMainCtrl::IsBadBehaviour(GuestBehaviorEnum kind) {
    const int v = static_cast<int>(kind);
    return v >= 100 && v <= 102;
}

void GuestBehaviourMainCtrl::MaybeStartBubble() {
    if (_guestData->guestBubble == GuestBubbleEnum::None || hasFinishFirstRandomEvent) return;
    if (curBehaviour == Kind::None || !CommonClassExtension::IsRandomEvent(static_cast<int>(curBehaviour))) return;
    LogUtil::Log("开始展示气泡");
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
    if (IsBadBehaviour(list[static_cast<size_t>(curGuestEventPhase)]) &&
        !GuestBadBehaviourMgr::Instance().CanGuestDoBadBehaviour())
        ++curGuestEventPhase;
    if (curGuestEventPhase >= static_cast<int>(list.size())) {
        LogUtil::LogErr("start next behaviour error");
        return;
    }
    SwitchBehaviour(list[static_cast<size_t>(curGuestEventPhase)]);
}

void GuestBehaviourMainCtrl::SwitchBehaviour(GuestBehaviorEnum kind) {
    if (!Alive()) return;
    // An entry nobody can carry out is passed over, so the guest still reaches its way out.
    if (!TrySwitchBehaviour(kind)) StartNextBehaviour();
}

bool GuestBehaviourMainCtrl::TrySwitchBehaviour(GuestBehaviorEnum kind) {
    if (curBehaviourCtrl) curBehaviourCtrl->ExitBehaviour();
    auto it = _behaviourCtrlDict.find(kind);
    if (it == _behaviourCtrlDict.end()) {
        std::shared_ptr<GuestBehaviourCtrlBase> made = GetBehaviourCtrl(kind);
        if (!made) {
            LogUtil::LogErr("switch behaviour error, behaviour is null");
            return false;
        }
        it = _behaviourCtrlDict.emplace(kind, std::move(made)).first;
    }
    curBehaviour = kind;
    curBehaviourCtrl = it->second.get();
    curBehaviourCtrl->EnterBehaviour();
    return true;
}

std::shared_ptr<GuestBehaviourCtrlBase> GuestBehaviourMainCtrl::GetBehaviourCtrl(GuestBehaviorEnum kind) {
    switch (kind) {
        case Kind::TicketOffice: return Make<GuestTicketOfficeBehaviourCtrl>(_guest);
        case Kind::LeasingOffice: return Make<GuestLeaseBehaviourCtrl>(_guest);
        case Kind::DressingEnter: return Make<GuestDressingEnterBehaviourCtrl>(_guest);
        case Kind::DressingLeave: return Make<GuestDressingLeaveBehaviourCtrl>(_guest);
        case Kind::LeavePark: return Make<GuestLeaveParkBehaviourCtrl>(_guest);
        case Kind::FinalLeaveAndComplete: return Make<GuestLeaveAndCompleteBehaviourCtrl>(_guest);
        default: break;
    }
    auto extra = ExtraMakers().find(kind);
    if (extra != ExtraMakers().end() && extra->second) return extra->second(_guest);
    LogUtil::LogErr("GetBehaviourCtrl error, " + KindName(kind));
    return nullptr;
}

GuestBehaviourCtrlBase* GuestBehaviourMainCtrl::FindCtrl(GuestBehaviorEnum kind) const {
    auto it = _behaviourCtrlDict.find(kind);
    return it == _behaviourCtrlDict.end() ? nullptr : it->second.get();
}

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

GuestBehaviorEnum GuestBehaviourMainCtrl::GetNextBehaviourType() const {
    const size_t next = static_cast<size_t>(curGuestEventPhase + 1);
    return next < _guestData->guestEventList.size() ? _guestData->guestEventList[next] : Kind::None;
}

void GuestBehaviourMainCtrl::RemoveFallBadBehaviourIfQueueFull() {
    auto& list = _guestData->guestEventList;
    for (int i = static_cast<int>(list.size()) - 1; i >= curGuestEventPhase && i >= 0; --i) {
        if (list[static_cast<size_t>(i)] != Kind::Fall) continue;
        LogUtil::Log("因为低级滑雪区没有位置，所以中断负面事件");
        list.erase(list.begin() + i);
        GuestBadBehaviourMgr::Instance().OnBadBehaviourInterrupt(_guest);
        return;
    }
}

void GuestBehaviourMainCtrl::LeaveParkComplete() { _guest->RemoveGuestImmediately(); }

void GuestBehaviourMainCtrl::StartGuestBubble() { GuestBehaviourMgr::Instance().StartGuestBubble(_guest); }

}  // namespace game
