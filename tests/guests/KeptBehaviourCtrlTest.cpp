/*
 * Checks that nothing of an earlier guest survives in an object that is used again for the next
 * one. Each test gets a guest, leaves state or callbacks behind in its controllers or its
 * animation, runs it through the end of one life and the start of the next, and looks at the same
 * object again. The controllers must be the very same instances with their fields back at the
 * starting values, and callbacks handed out in the earlier life must stay silent while new ones
 * work.
 */
#include <functional>
#include <string>
#include <vector>

#include "game/guests/badbehaviour/GuestBadFallBehaviourCtrl.h"
#include "game/guests/behaviours/lease/GuestLeaseBehaviourCtrl.h"
#include "game/guests/behaviours/leave/GuestLeaveParkBehaviourCtrl.h"
#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"
#include "game/guests/leisure/GuestPlayBehaviourCtrl.h"
#include "game/guests/leisure/food/GuestFoodZoneBehaviourCtrl.h"
#include "game/guests/leisure/shopping/GuestShoppingBehaviourCtrl.h"
#include "game/guests/leisure/shopping/ShoppingStep1.h"
#include "game/guests/paths/PathFindingNode.h"
#include "tests/guests/GuestFixture.h"

namespace guesttest {
namespace {

using K = game::GuestBehaviorEnum;

// A pooled guest object keeps its behaviour controllers from one life to the next; each must start the next life
// as it was when new, whatever the earlier guest left in it.
class KeptBehaviourCtrlTest : public GuestTest {
protected:
    // The pool's way: the life ends, the object is taken back and given the next guest's data.
    static void NextLife(game::Guest& guest) {
        // The order is that of the pool: the life ends first, then the object is taken back, then
        // the new data starts it. Tutorial1 alone in the list keeps the new guest from visiting
        // the kinds under test.
        guest.OnUnActive();
        guest.OnRecover();
        game::GuestData data(60001);
        data.guestEventList = {K::Tutorial1};
        guest.Init(data);
    }
};

// One row per controller kind. The two functions belong together: isNew must test the same fields
// that dirty changes, or the row proves nothing.
struct StateCase {
    const char* name;
    K kind;
    // Leaves state in the controller as a guest part-way through the visit would.
    std::function<void(game::GuestBehaviourCtrlBase&)> dirty;
    // The controller is as a new one.
    std::function<bool(game::GuestBehaviourCtrlBase&)> isNew;
};

template <class Ctrl>
Ctrl& As(game::GuestBehaviourCtrlBase& ctrl) {
    // The cast is unchecked, so the kind in a row must match the type its functions ask for; a
    // wrong pair is undefined behaviour.
    return static_cast<Ctrl&>(ctrl);
}

TEST_F(KeptBehaviourCtrlTest, AKeptControllerStartsTheNextLifeAsNew) {
    // The node only has to be a pointer that is not null, so that a reset of EXITNode can be seen.
    game::PathFindingNode* someNode = eng::GameObject::Create("exit")->AddComponent<game::PathFindingNode>();
    int paidByEarlierGuest = 0;
    // Stands in for what the earlier guest was waiting for. The counter is still zero at the end,
    // so a reset has to drop the callbacks and not run them.
    auto pay = [&paidByEarlierGuest] { ++paidByEarlierGuest; };
    const std::vector<StateCase> cases = {
        {"ticket office", K::TicketOffice,
         [&](auto& c) {
             As<game::GuestTicketOfficeBehaviourCtrl>(c).buyTicketDuration = 1;
             As<game::GuestTicketOfficeBehaviourCtrl>(c).buyTicketComplete = pay;
         },
         [](auto& c) {
             auto& t = As<game::GuestTicketOfficeBehaviourCtrl>(c);
             return t.buyTicketDuration == 5 && !t.buyTicketComplete && t.curStepNum() == 1;
         }},
        {"ski rental", K::LeasingOffice,
         [&](auto& c) {
             As<game::GuestLeaseBehaviourCtrl>(c)._leaseDuration = 3;
             As<game::GuestLeaseBehaviourCtrl>(c)._leaseCallBack = pay;
         },
         [](auto& c) {
             auto& l = As<game::GuestLeaseBehaviourCtrl>(c);
             // The rental is also checked for the ticket duration of 5, a field its dirty function
             // leaves alone.
             return l._leaseDuration == 0 && !l._leaseCallBack && l.buyTicketDuration == 5;
         }},
        {"park exit", K::LeavePark, [&](auto& c) { As<game::GuestLeaveParkBehaviourCtrl>(c).EXITNode = someNode; },
         [](auto& c) { return As<game::GuestLeaveParkBehaviourCtrl>(c).EXITNode == nullptr; }},
        {"arcade", K::Play, [](auto& c) { As<game::GuestPlayBehaviourCtrl>(c).count = 4; },
         [](auto& c) { return As<game::GuestPlayBehaviourCtrl>(c).count == 0; }},
        {"food hall, third step current", K::Food,
         [](auto& c) {
             auto& steps = As<game::GuestFoodZoneBehaviourCtrl>(c).stepMgr;
             steps.curStepNum = 3;
             // Steps are numbered from 1 but stored from 0, so step 3 is stepCtrls[2].
             steps.curStep = steps.stepCtrls[2].get();
         },
         [](auto& c) {
             auto& steps = As<game::GuestFoodZoneBehaviourCtrl>(c).stepMgr;
             // A fresh manager has number 1 but no current step yet. The three step controllers
             // themselves must stay, since only their progress belongs to a guest.
             return steps.curStepNum == 1 && steps.curStep == nullptr && steps.stepCtrls.size() == 3;
         }},
        {"shop, shelves half looked at", K::Shopping,
         [](auto& c) {
             auto& step =
                 static_cast<game::ShoppingStep1&>(*As<game::GuestShoppingBehaviourCtrl>(c).stepMgr.stepCtrls[0]);
             // Null shelves are enough, because the step is never run here and only the list's
             // size is looked at. Index 1 of 2 is a guest with one shelf behind it.
             step.willLookShelvesList.assign(2, nullptr);
             step.tIndex = 1;
         },
         [](auto& c) {
             auto& step =
                 static_cast<game::ShoppingStep1&>(*As<game::GuestShoppingBehaviourCtrl>(c).stepMgr.stepCtrls[0]);
             return step.willLookShelvesList.empty() && step.tIndex == 0;
         }},
        {"fall, a tutorial listening", K::Fall,
         [&](auto& c) {
             As<game::GuestBadFallBehaviourCtrl>(c).completeEventForTutorial.AddListener(
                 game::GameEvent<>::Listener::Static("earlier tutorial", pay));
         },
         [](auto& c) { return As<game::GuestBadFallBehaviourCtrl>(c).completeEventForTutorial.size() == 0; }},
    };

    game::Guest* guest = MakeGuest();
    ASSERT_NE(guest, nullptr);
    std::vector<game::GuestBehaviourCtrlBase*> earlier;
    for (const StateCase& c : cases) {
        game::GuestBehaviourCtrlBase* ctrl = guest->KeptBehaviourCtrl(c.kind);
        // Stored even when null, so that earlier[i] keeps matching cases[i] in the second loop.
        earlier.push_back(ctrl);
        if (!ctrl) {
            ADD_FAILURE() << c.name << ": no kept controller";
            // A missing controller fails its own row only, and the remaining kinds are still
            // checked.
            continue;
        }
        ctrl->isActive = true;
        c.dirty(*ctrl);
        // Guards the row itself: if dirty changed nothing that isNew looks at, the check after
        // NextLife would pass without any reset.
        EXPECT_FALSE(c.isNew(*ctrl)) << c.name << ": the case does not dirty the controller";
    }

    NextLife(*guest);
    for (size_t i = 0; i < cases.size(); ++i) {
        const StateCase& c = cases[i];
        game::GuestBehaviourCtrlBase* ctrl = guest->KeptBehaviourCtrl(c.kind);
        if (!ctrl) {
            ADD_FAILURE() << c.name << ": no kept controller in the next life";
            continue;
        }
        // The same address is required, because a controller built afresh would look new without
        // showing that the reset works.
        EXPECT_EQ(ctrl, earlier[i]) << c.name << ": the controller was made again";
        EXPECT_TRUE(c.isNew(*ctrl)) << c.name;
        EXPECT_FALSE(ctrl->isActive) << c.name;
        EXPECT_TRUE(ctrl->Alive()) << c.name << ": it serves the new life";
        // Not entered in this life yet.
        EXPECT_EQ(guest->guestBehaviourMainCtrl->FindCtrl(c.kind), nullptr) << c.name;
    }
    EXPECT_EQ(paidByEarlierGuest, 0);
}

TEST_F(KeptBehaviourCtrlTest, ACallbackOfAnEarlierLifeIsDroppedInTheNext) {
    game::Guest* guest = MakeGuest();
    ASSERT_NE(guest, nullptr);
    auto* arcade = static_cast<game::GuestLeisureCtrlBase*>(guest->KeptBehaviourCtrl(K::Play));
    ASSERT_NE(arcade, nullptr);
    int earlierRan = 0;
    int laterRan = 0;
    // Wrapped in the first life but called only in the second, like an arrival that comes too
    // late.
    game::GuestBehaviourCtrlBase::Action earlier = arcade->Guarded([&] { ++earlierRan; });

    NextLife(*guest);
    // The controller is the same object in both lives, so its mere existence cannot tell the two
    // callbacks apart; the life they were wrapped in has to.
    ASSERT_EQ(guest->KeptBehaviourCtrl(K::Play), arcade);
    game::GuestBehaviourCtrlBase::Action later = arcade->Guarded([&] { ++laterRan; });
    // Both are called in the new life, so the second shows that the guard drops by life and does
    // not simply block everything.
    earlier();
    later();
    EXPECT_EQ(earlierRan, 0) << "a walk's arrival from the earlier guest reached the new one";
    EXPECT_EQ(laterRan, 1);
}

// The animation player is kept with the object too: what the earlier guest asked of its last animation (its end,
// its events) never reaches the next guest, whose own animations are heard as before.
TEST_F(KeptBehaviourCtrlTest, AnAnimationCallbackOfAnEarlierLifeIsDroppedInTheNext) {
    game::Guest* guest = MakeGuest();
    ASSERT_NE(guest, nullptr);
    int earlierEnds = 0, earlierEvents = 0, laterEnds = 0, laterEvents = 0;
    guest->PlayAnim("skiing1", true, [&] { ++earlierEnds; }, {[&] { ++earlierEvents; }, [&] { ++earlierEvents; }});
    RunFrames(10);
    // Without an event heard here, the zero counts further down would also pass for handlers that
    // were never connected.
    ASSERT_GT(earlierEvents, 0) << "the first push of the step is heard in the earlier life";

    NextLife(*guest);
    // What was heard during the earlier life was legitimate, so counting starts again at the
    // change of lives.
    earlierEnds = earlierEvents = 0;
    // The new guest has not played anything yet: the earlier step loops on.
    if (eng::SkeletonAnimation* ske = guest->GetActiveSke(); ske && ske->animationState())
        ske->animationState()->SetAnimation(0, "skiing1", true);
    // The animation above is set on the track directly and not through PlayAnim, so no new
    // handlers are given and a count could only come from the earlier ones. The loop gets two
    // seconds to reach its events and its end.
    RunFrames(90);
    EXPECT_EQ(earlierEnds, 0) << "the earlier guest's animation end reached the new guest";
    EXPECT_EQ(earlierEvents, 0) << "the earlier guest's event handlers reached the new guest";

    // Played once and not looped, so the numbers are exact: one end and two events in all, whereas
    // a loop could add more within the 90 frames.
    guest->PlayAnim("skiing1", false, [&] { ++laterEnds; }, {[&] { ++laterEvents; }, [&] { ++laterEvents; }});
    RunFrames(90);
    EXPECT_EQ(laterEnds, 1);
    EXPECT_EQ(laterEvents, 2);
}

}  // namespace
}  // namespace guesttest
