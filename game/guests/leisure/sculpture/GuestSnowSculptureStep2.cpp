/*
 * Takes a guest through the viewing part of a sculpture visit. Enter resets the state, draws how
 * many bases to look at and stores the list the zone hands back. TryToWatchNextOne and
 * WatchSnowSculpture then move through that list by curWatchIndex: a spot is taken, the guest
 * walks to it, stands for a configured time, and OnWatchEnd settles up and moves on. The visit
 * passes to step 3 when the list runs out. A non-null curWatchPoint means a spot is held, which is
 * what LetGo relies on.
 */
#include "game/guests/leisure/sculpture/GuestSnowSculptureStep2.h"

#include <algorithm>
#include <array>
#include <span>

#include "engine/core/Random.h"
#include "game/core/config/GameConfig.h"
#include "game/core/util/RandomUtil.h"
#include "game/guests/Guest.h"
#include "game/guests/leisure/sculpture/GuestSnowSculptureBehaviourCtrl.h"
#include "game/park/zones/snowsculpture/SnowSculptureZoneMgr.h"

namespace game {

// With five weights and free = 2, n is 2 and the result is 1 or 2; with free = 9, n stops at 5.
// The weight table must have at least one entry, because std::clamp needs its lower bound not to
// exceed its upper one.
int GuestSnowSculptureStep2::DrawWatchNum(int free) {
    const auto& weights = GameConfig::snowSculptureWatchNumWeight;
    const int n = std::clamp(free, 1, static_cast<int>(weights.size()));
    return RandomUtil::GetIndexByInputWeight(std::span<const int>(weights.data(), static_cast<size_t>(n))) + 1;
}

void GuestSnowSculptureStep2::Enter() {
    snowSculptureBaseList.clear();
    curWatchIndex = 0;
    curSnowSculptureBase = nullptr;
    curWatchPoint = nullptr;
    isWatching = false;
    TryEnterSnowSculptureExhibitionArea();
}

void GuestSnowSculptureStep2::TryEnterSnowSculptureExhibitionArea() {
    SnowSculptureZoneMgr* zone = SnowSculptureZoneMgr::instance;
    const int free = zone ? zone->GetNumOfFreeSnowSculptureBase() : 0;
    if (free == 0) {
        // Nothing to look at: out of the head count and on, without the walk out.
        _behaviourCtrl->LeaveArea();
        return;
    }
    auto bases = zone->GetRandomFreeSnowSculptureBases(DrawWatchNum(free));
    if (!bases || bases->empty()) {
        _behaviourCtrl->SwitchStep(3);
        return;
    }
    snowSculptureBaseList = std::move(*bases);
    TryToWatchNextOne();
}

void GuestSnowSculptureStep2::TryToWatchNextOne() {
    if (curWatchIndex >= static_cast<int>(snowSculptureBaseList.size())) {
        _behaviourCtrl->SwitchStep(3);
        return;
    }
    // The index was checked against the list size just above, so an empty list never reaches this
    // access.
    curSnowSculptureBase = snowSculptureBaseList[static_cast<size_t>(curWatchIndex)];
    WatchSnowSculpture();
}

void GuestSnowSculptureStep2::WatchSnowSculpture() {
    curWatchPoint = curSnowSculptureBase ? curSnowSculptureBase->TryGetRandomFreeWatchPoint() : nullptr;
    // A null base or one without a free spot is passed over. The two methods call each other here,
    // but the index grows first, so the depth is bounded by the list: with three full bases it
    // goes 0, 1, 2, 3 and then step 3 begins.
    if (!curWatchPoint) {
        ++curWatchIndex;
        TryToWatchNextOne();
        return;
    }
    _behaviourCtrl->WalkToNode(SnowSculptureZoneMgr::instance, curWatchPoint, [this] { OnArriveAtWatchPoint(); });
}

void GuestSnowSculptureStep2::OnArriveAtWatchPoint() {
    Guest* guest = _behaviourCtrl->guest();
    guest->FaceToPos(curSnowSculptureBase->transform().position());
    // Must be set before RandomChangeWatchPose below, which returns at once while it is false.
    isWatching = true;
    _behaviourCtrl->Moment(GuestEmojiMoment::SeeSnowSculpture);
    guest->StandWait(GameConfig::snowSculptureWatchDuration, _behaviourCtrl->Guarded([this] { OnWatchEnd(); }),
                     "visit2");
    RandomChangeWatchPose();
}

// Restarts itself from the end of each animation, alongside the timed wait, until isWatching turns
// false.
void GuestSnowSculptureStep2::RandomChangeWatchPose() {
    if (!isWatching) return;
    static constexpr std::array<const char*, 3> kPoses{"stand1", "visit1", "visit2"};
    const char* pose = kPoses[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(kPoses.size())))];
    _behaviourCtrl->guest()->PlayAnim(pose, false, _behaviourCtrl->Guarded([this] { RandomChangeWatchPose(); }));
}

void GuestSnowSculptureStep2::OnWatchEnd() {
    _behaviourCtrl->Moment(GuestEmojiMoment::SeeSnowSculptureComplete);
    isWatching = false;
    // The watch's handle frees the spot and pays for it.
    GuestHandleWithPosResult watch = curSnowSculptureBase->TryWatch(_behaviourCtrl->guest(), curWatchPoint);
    // Cleared before the completion runs, so a later LetGo does not free the same spot again.
    curWatchPoint = nullptr;
    if (watch.complete) watch.complete();
    ++curWatchIndex;
    TryToWatchNextOne();
}

// Also covers a guest still walking to the spot, since curWatchPoint is set before the walk
// starts. A second call finds a null point and frees nothing.
void GuestSnowSculptureStep2::LetGo() {
    isWatching = false;
    if (curSnowSculptureBase && curWatchPoint) curSnowSculptureBase->FreeOneWatchPoint(curWatchPoint);
    curWatchPoint = nullptr;
}

// Forgets the pointers without freeing a spot, so a held one has to go back through LetGo first.
void GuestSnowSculptureStep2::ResetForLife() {
    snowSculptureBaseList.clear();
    curWatchIndex = 0;
    curSnowSculptureBase = nullptr;
    curWatchPoint = nullptr;
    isWatching = false;
}

}  // namespace game
