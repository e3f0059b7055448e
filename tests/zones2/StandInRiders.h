/*
 * Scripted guests that take the place of real ones in the zone tests. The base class holds
 * position, state, parent and visibility, and the derived classes add the interfaces of their ride
 * and note each call in public fields for a test to read. State is set by the test, except that
 * Visitor changes its own while it buys a ticket. Walking a line takes no time: the guest jumps to
 * the last point, and the callback passed with the path is not called.
 */
#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/park/framework/Guest.h"
#include "game/park/zones/IRidingGuest.h"
#include "game/park/zones/playsnow/ISkiRingGuest.h"
#include "game/park/zones/skihigh/ISkiHighGuest.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"
#include "game/park/zones/snowsculpture/ISnowSculptureGuest.h"

namespace zones2test {

// A scripted guest that rides (through the guest's own riding side): it stands where its last line path ended
// and records what the machinery does with it.
class StandInRider : public game::Guest {
public:
    // Where the guest last stood in line. Sitting on a ride changes only parent and local, so
    // GetPosition still returns this place during the ride.
    eng::Vector3 position;
    game::GuestStateEnum state = game::GuestStateEnum::Idle;
    // Not owned; null when the guest has no ride to hang on.
    eng::Transform* parent = nullptr;
    eng::Vector3 local;
    bool hidden = false;

    explicit StandInRider(int id) { guestData.guestId = id; }
    eng::Vector3 GetPosition() const override { return position; }
    game::GuestStateEnum GetState() const override { return state; }
    void ShowWordOverHead(const std::string&, float) override {}
    void SetParent(eng::Transform* p) override { parent = p; }
    void SetParentToOrigin() override { parent = nullptr; }
    void SetLocalPosition(eng::Vector3 l) override { local = l; }
    void HideGuest() override { hidden = true; }
    void ShowGuest() override { hidden = false; }
    void Walk(const game::PathData& path) {
        // An empty path leaves the guest where it is; back() on an empty list would be undefined.
        if (!path.pointList.empty()) position = path.pointList.back();
    }
};

// A beginner-slope guest: boarded, set down at the top, then it sets off down a run.
class BeltRider : public StandInRider, public game::ISkiLowGuest, public game::ISkiRunGuest {
public:
    using StandInRider::StandInRider;
    // A count and not a flag, so that a second boarding would show.
    int boarded = 0;
    int arrived = 0;
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override { Walk(path); }
    game::Guest* GetGuest() override { return this; }
    void EnterConveyorBelt(game::SkiLowZoneBeltItem*) override { ++boarded; }
    void OnArriveConveyorBeltTop() override { ++arrived; }
};

// A cable car guest. Its seat is set on boarding and kept after arrival, so it tells whether the
// guest was ever seated, not whether it is riding now.
class CableRider : public StandInRider, public game::ISkiHighGuest, public game::ISkiRunGuest {
public:
    using StandInRider::StandInRider;
    game::SkiHighCableCarSeat* seat = nullptr;
    int arrived = 0;
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override { Walk(path); }
    game::Guest* GetGuest() override { return this; }
    void DoSitOnCableCarSeat(game::SkiHighCableCarSeat* s) override { seat = s; }
    void ArriveSkiHighZone() override { ++arrived; }
};

// A sculpture visitor: buys on the timer service's count-down when idle; what it does after is the test's.
class Visitor : public StandInRider, public game::ISnowSculptureGuest {
public:
    using StandInRider::StandInRider;
    int bought = 0;
    std::function<void(Visitor&)> afterTicket;
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override { Walk(path); }
    game::Guest* GetGuest() override { return this; }
    // Only an idle visitor starts to buy; otherwise the call returns false and changes nothing.
    // While the timer runs the state is StandAndWait, so a second attempt is refused as well.
    bool TryDoBuyingTicket(eng::Vector3, float duration, std::function<void()> complete) override {
        if (state != game::GuestStateEnum::Idle) return false;
        state = game::GuestStateEnum::StandAndWait;
        timer_ = game::TimeMgr::instance->DelayDoByTimer(duration, [this, complete] {
            // Idle again before complete runs, so whatever that sets off meets a guest that is
            // ready. The lambda uses this, so the visitor must outlive the countdown.
            state = game::GuestStateEnum::Idle;
            complete();
        }, nullptr);
        return true;
    }
    void BuyTicketComplete(game::PathFindingNode*) override {
        ++bought;
        // The purchase is counted before the test's own step runs; an unset function is skipped,
        // since calling one throws.
        if (afterTicket) afterTicket(*this);
    }

private:
    std::shared_ptr<game::CountDownTimer> timer_;
};

// A kiddie-area or tube guest: it records when it was let in.
class AreaPlayer : public StandInRider, public game::ISkiRingGuest {
public:
    using StandInRider::StandInRider;
    // One entry for each admission: an empty list means still waiting, and the differences give
    // the time between guests.
    std::vector<int> admittedAtFrame;
    // Points at the test's frame counter. Left null, admissions are noted as frame 0.
    int* frame = nullptr;
    std::function<void(AreaPlayer&)> onAdmitted;
    int skiEnded = 0;
    void LineUpMoveToPos(const game::PathData& path, std::function<void()>) override { Walk(path); }
    game::Guest* GetGuest() override { return this; }
    void EnterEasyPlayZoneInside(eng::Vector3) override {
        admittedAtFrame.push_back(frame ? *frame : 0);
        if (onAdmitted) onAdmitted(*this);
    }
    // Does nothing, as the tests watch the tube itself; only the end of the ride is counted.
    void StartSki(game::SkiRing*) override {}
    void EndSki() override { ++skiEnded; }
};

}  // namespace zones2test
