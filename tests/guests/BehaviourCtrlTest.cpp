#include <string>
#include <vector>

#include "game/guests/behaviours/ticket/GuestTicketOfficeBehaviourCtrl.h"
#include "tests/guests/GuestFixture.h"

namespace guesttest {
namespace {

using K = game::GuestBehaviorEnum;

class BehaviourCtrlTest : public GuestTest {
protected:
    game::Guest* GuestWith(std::vector<K> itinerary) {
        game::Guest* guest = MakeGuest("CollegeBoy", {0, 0, 0});
        if (!guest) return nullptr;
        guest->guestData.guestEventList = std::move(itinerary);
        guest->guestBehaviourMainCtrl = std::make_shared<game::GuestBehaviourMainCtrl>(guest, &guest->guestData);
        guest->guestBehaviourMainCtrl->Start();
        return guest;
    }
    void Record(game::GuestEvent& event, const std::string& name) {
        event.AddListener(
            eng::Delegate<game::Guest*>::Static(name, [this, name](game::Guest*) { events.push_back(name); }));
    }
    std::vector<std::string> events;
};

// Without a ticket office in the scene the guest gives up at once; its controller still answers the lines.
TEST_F(BehaviourCtrlTest, ATicketIsSoldOnlyToAnIdleGuestStandingOnTheHeadSlot) {
    game::Guest* guest = GuestWith({K::TicketOffice, K::Tutorial1});
    ASSERT_NE(guest, nullptr);
    auto* ctrl =
        static_cast<game::GuestTicketOfficeBehaviourCtrl*>(guest->guestBehaviourMainCtrl->FindCtrl(K::TicketOffice));
    ASSERT_NE(ctrl, nullptr);
    EXPECT_EQ(guest->guestBehaviourMainCtrl->curBehaviour, K::Tutorial1);
    int paid = 0;
    auto pay = [&] { ++paid; };
    EXPECT_FALSE(ctrl->TryDoBuyingTicket({0.2f, 0, 0}, 1, pay));
    guest->Move(eng::Vector3{0, -2, 0});
    EXPECT_FALSE(ctrl->TryDoBuyingTicket({0, 0, 0}, 1, pay)) << "still walking";
    RunFrames(100);
    // A purchase of 10 s begun in a hot sell takes about 1.1 s.
    game::HotSellMgr::Instance().isInHotSell = true;
    EXPECT_TRUE(ctrl->TryDoBuyingTicket({0, -1.95f, 0}, 10, pay));
    EXPECT_EQ(guest->GetCurState(), game::GuestStateEnum::StandAndWait);
    const int frames = FramesUntil([&] { return paid == 1; });
    EXPECT_NEAR(frames, 50, 1);
    EXPECT_TRUE(guest->isIdling());
    // The waiting area is only for a guest in line.
    ctrl->CanNotEnterQueueAndGoToBufferArea({5, 5, 0});
    EXPECT_TRUE(logs.Contains("step2 is null!"));
}

TEST_F(BehaviourCtrlTest, ARentalTurnedAwayLeavesBeforeItsEnterEventsAndHeadsForTheExit) {
    auto& bus = game::EventMgr::Instance();
    Record(bus.guestEnterLeaseZone, "enterLease");
    Record(bus.guestLeaveLeaseZone, "leaveLease");
    Record(bus.guestEnterPark, "enterPark");
    game::Guest* guest = GuestWith({K::LeasingOffice, K::Tutorial1, K::LeavePark, K::Tutorial1});
    ASSERT_NE(guest, nullptr);
    EXPECT_EQ(events, (std::vector<std::string>{"leaveLease", "enterLease", "enterPark"}));
    EXPECT_TRUE(logs.Contains("没有适合排的队伍，顾客走了"));
    // The jump goes to the last LeavePark; with no exit in the scene the guest goes straight on.
    EXPECT_EQ(guest->guestBehaviourMainCtrl->curGuestEventPhase, 3);
    EXPECT_TRUE(logs.Contains("park exit is missing"));
}

}  // namespace
}  // namespace guesttest
