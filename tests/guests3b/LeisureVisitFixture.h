#pragma once
#include <gtest/gtest.h>

#include <initializer_list>
#include <vector>

#include "engine/core/Time.h"
#include "game/features/events/HotSellMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/GuestEmojiMoment.h"
#include "game/guests/behaviours/GuestBehaviourMainCtrl.h"
#include "tests/guests2/ParkGuestFixture.h"

namespace guests3b_test {

// What a guest's visit showed: the length of every progress bar (scaled seconds, in order) and of every sculpture
// watch, and whether the guest has come to its way out.
struct VisitLog {
    std::vector<double> bars;
    std::vector<double> watches;
    double barStart = -1;
    double watchStart = -1;
    bool removed = false;
};

// Real guests on the shipped park (spawning stopped) whose visit to one activity is timed.
class LeisureVisitTest : public guests2test::ParkGuestTest {
protected:
    void TearDown() override {
        game::HotSellMgr::Instance().isInHotSell = false;
        ParkGuestTest::TearDown();
    }
    // A guest with `kind` then the way out, spawned at `at`, its bars and watches logged.
    game::Guest* SpawnLogged(game::GuestBehaviorEnum kind, eng::Vector3 at, VisitLog& log) {
        game::Guest* guest = Spawn({kind, game::GuestBehaviorEnum::FinalLeaveAndComplete}, at);
        if (!guest) return nullptr;
        guest->showProgressBarEvent.AddListener(eng::Delegate<bool>::Static("bars", [&log](bool shown) {
            if (shown) {
                log.barStart = eng::Time::time;
            } else if (log.barStart >= 0) {
                log.bars.push_back(eng::Time::time - log.barStart);
                log.barStart = -1;
            }
        }));
        guest->guestRemoveEvent.AddListener(
            eng::Delegate<game::Guest*>::Static("removed", [&log](game::Guest*) { log.removed = true; }));
        guest->guestMomentEvent.AddListener(
            eng::Delegate<game::GuestEmojiMoment>::Static("watches", [&log](game::GuestEmojiMoment moment) {
                if (moment == game::GuestEmojiMoment::SeeSnowSculpture) log.watchStart = eng::Time::time;
                if (moment == game::GuestEmojiMoment::SeeSnowSculptureComplete && log.watchStart >= 0)
                    log.watches.push_back(eng::Time::time - log.watchStart);
            }));
        return guest;
    }
    // The logged guest is on its way out or already gone.
    static bool Done(game::Guest& guest, const VisitLog& log) {
        return log.removed || (guest.guestBehaviourMainCtrl && guest.guestBehaviourMainCtrl->curBehaviour ==
                                                                   game::GuestBehaviorEnum::FinalLeaveAndComplete);
    }
};

}  // namespace guests3b_test
