/*
 * Takes a guest to a free arcade machine, lets it play once and asks for the next entry. Entering
 * announces the guest and starts the walk; arrival either starts the play or, if the machine gives
 * no result, looks for another one. `freeMachineUnit` is set at departure and read on arrival and
 * at play, while `count` limits the failed tries.
 */
#include "game/guests/leisure/GuestPlayBehaviourCtrl.h"

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/guests/Guest.h"
#include "game/park/zones/playzone/PlayZoneMgr.h"

namespace game {

namespace {

// Made once: a name longer than a string's own room would otherwise be built at every play.
const std::string kArcade = "arcade";
const std::string kRacing = "racing_machine";
const std::string kDoll = "doll_machine";
const std::string kShooting = "shooting_machine";
const std::string kNone;
const std::string kNoFreeMachineLine = "没有找到机器 直接不过去了？ ";

}  // namespace

// Returns references to strings that live as long as the program, so callers may hold the result.
const std::string& GuestPlayBehaviourCtrl::ChooseAnimById(PlayZoneMachineEnum type) {
    switch (type) {
        case PlayZoneMachineEnum::Arcade: return kArcade;
        case PlayZoneMachineEnum::Racing: return kRacing;
        case PlayZoneMachineEnum::Doll: return kDoll;
        case PlayZoneMachineEnum::BasketBall: return kShooting;
        default: return kNone;
    }
}

void GuestPlayBehaviourCtrl::EnterBehaviour() {
    GuestBehaviourCtrlBase::EnterBehaviour();
    EventMgr::Instance().guestEnterPlayZone.Invoke(_guest);
    MoveToPlayZoneMachineAndPlay();
}

void GuestPlayBehaviourCtrl::ExitBehaviour() {
    GuestBehaviourCtrlBase::ExitBehaviour();
    EventMgr::Instance().guestExitPlayZone.Invoke(_guest);
}

void GuestPlayBehaviourCtrl::MoveToPlayZoneMachineAndPlay() {
    // Only failed arrivals count: the first makes it 1 and allows another walk, the second makes
    // it 2 and ends the visit here. This also bounds the calls back and forth when WalkToNode
    // finds no path and arrives at once.
    if (count >= 2) {
        Complete();
        return;
    }
    PlayZoneMgr* zone = PlayZoneMgr::instance;
    freeMachineUnit = zone ? zone->GetFreeMachine() : nullptr;
    if (!freeMachineUnit) {
        LogUtil::LogWarn(kNoFreeMachineLine);
        Complete();
        return;
    }
    Moment(GuestEmojiMoment::GoingPlayMachine);
    WalkToNode(zone, freeMachineUnit->playPosPoint.Get(), Later(&GuestPlayBehaviourCtrl::OnArriveAtMachine));
}

void GuestPlayBehaviourCtrl::OnArriveAtMachine() {
    std::shared_ptr<GuestHandleResult> result = freeMachineUnit ? freeMachineUnit->TryPlayingMachine(_guest) : nullptr;
    if (!result) {
        ++count;
        MoveToPlayZoneMachineAndPlay();
        return;
    }
    // A result can only have come from a machine, so `freeMachineUnit` is not null from here on.
    _guest->transform().SetPosition(freeMachineUnit->guestPlayPosition);
    StartPlay(result);
}

void GuestPlayBehaviourCtrl::StartPlay(const std::shared_ptr<GuestHandleResult>& result) {
    _guest->FaceByDirection(Direction::Up);
    // When the bar ends, the PlayingMachine moment comes first, then the facility's completion,
    // and Complete last.
    UseFacility(result, ChooseAnimById(freeMachineUnit->type), Later(&GuestPlayBehaviourCtrl::Complete),
                GuestEmojiMoment::PlayingMachine);
}

void GuestPlayBehaviourCtrl::ResetForLife() {
    GuestLeisureCtrlBase::ResetForLife();
    freeMachineUnit = nullptr;
    // A count left at 2 would end the next guest's visit before it looked for a machine.
    count = 0;
}

}  // namespace game
