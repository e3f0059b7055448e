/*
 * Checks how a guest's list of behaviours is drawn up, repaired and run through. The builder tests
 * compare whole lists, while the runner tests start a guest on a hand-written list and read the
 * runner's phase, which is an index into that list. Tutorial2 is bound to a controller that hands
 * on at once and Tutorial1 is where a run stops, so a list plays out inside Start without a frame
 * being run. The controller registry and the entry counter are static, so each test sets them up
 * and the registration is taken out again afterwards.
 */
#include <map>
#include <vector>

#include "game/guests/GuestBehaviourMgr.h"
#include "game/guests/leisure/GuestActivityBehaviours.h"
#include "tests/guests/GuestFixture.h"

namespace guesttest {
namespace {

using K = game::GuestBehaviorEnum;
using List = std::vector<K>;

// A behaviour that hands on at once.
class PassCtrl : public game::GuestBehaviourCtrlBase {
public:
    using GuestBehaviourCtrlBase::GuestBehaviourCtrlBase;
    void EnterBehaviour() override {
        GuestBehaviourCtrlBase::EnterBehaviour();
        // Counted before handing on, because StartNext can enter later entries before it returns.
        ++entered;
        StartNext();
    }
    // Static because the runner makes the controllers through the registered factory, and the
    // count has to cover every one of them.
    static inline int entered = 0;
};

class ItineraryTest : public GuestTest {
protected:
    void SetUp() override {
        GuestTest::SetUp();
        game::GuestBehaviourMainCtrl::RegisterCtrl(K::Tutorial2, [](game::Guest* g) {
            return std::make_shared<PassCtrl>(g);
        });
        PassCtrl::entered = 0;
        builder.Init();
    }
    void TearDown() override {
        // The registry outlives the fixture, so an entry left here would reach later tests.
        game::GuestBehaviourMainCtrl::RegisterCtrl(K::Tutorial2, nullptr);
        GuestTest::TearDown();
    }
    game::Guest* GuestWith(List itinerary) {
        game::Guest* guest = MakeGuest();
        // ASSERT macros cannot be used in a function that returns a value, so a failed creation is
        // passed on as null for the caller to assert.
        if (!guest) return nullptr;
        guest->guestData.guestEventList = std::move(itinerary);
        // The runner replaces the one the guest was made with and works on the guest's own data,
        // so a list swapped in later is seen by it too. The list must be in place before Start,
        // which runs through it at once.
        guest->guestBehaviourMainCtrl = std::make_shared<game::GuestBehaviourMainCtrl>(guest, &guest->guestData);
        guest->guestBehaviourMainCtrl->Start();
        return guest;
    }
    List Build() {
        game::GuestData data(60000);
        return builder.InitGuestBehaviourData(data).guestEventList;
    }

    game::GuestBehaviourMgr builder;
};

TEST_F(ItineraryTest, WithOnlyTheStartZoneEveryGuestSkisOnTheBeginnerSlopeBetweenTheChangingRooms) {
    builder._enableRandomBehaviorList = {K::VendingMachine};
    const List expected{K::TicketOffice, K::LeasingOffice, K::DressingEnter, K::SkiLow,
                        K::DoSkiingLow,  K::DressingLeave, K::LeavePark,     K::FinalLeaveAndComplete};
    // Repeated because the builder draws at random. The vending machine is the one enabled
    // activity, yet it must not turn up in a single list.
    for (int i = 0; i < 50; ++i) ASSERT_EQ(Build(), expected) << i;
}

TEST_F(ItineraryTest, WithTheBeginnerSlopeOnlyThreeDrawsOccurAndTheDoubleRunAboutHalfTheTime) {
    builder._enableRandomBehaviorList = {K::DoSkiingLow, K::VendingMachine};
    std::map<List, int> draws;
    const int n = 2000;
    for (int i = 0; i < n; ++i) ++draws[builder.DrawActivities()];
    // The size is checked before the lookups below, since operator[] on a map adds a missing key
    // and would change it.
    ASSERT_EQ(draws.size(), 3u);
    const int twice = draws[List{K::DoSkiingLow, K::DoSkiingLow}];
    // With 2000 draws the allowed range is 900 to 1100 double runs, about four and a half standard
    // deviations either way, so chance alone hardly fails it.
    EXPECT_NEAR(static_cast<double>(twice) / n, 0.5, 0.05);
    const List mixed{K::DoSkiingLow, K::VendingMachine}, swapped{K::VendingMachine, K::DoSkiingLow};
    // The two orders of the mixed pair must make up the whole rest; with 990 double runs they
    // total 1010. A different third list would leave the sum short.
    EXPECT_EQ(draws[mixed] + draws[swapped], n - twice);
}

TEST_F(ItineraryTest, ChangingRoomsGoBetweenSnowAndIndoorsAndBeltsBeforeEverySkiRun) {
    struct Case {
        List drawn;
        List expected;
    } cases[] = {
        {{K::Food, K::DoSkiingLow},
         {K::TicketOffice, K::LeasingOffice, K::Food, K::DressingEnter, K::SkiLow, K::DoSkiingLow, K::DressingLeave,
          K::LeavePark, K::FinalLeaveAndComplete}},
        {{K::SkiHigh, K::Food, K::SnowSculpture},
         {K::TicketOffice, K::LeasingOffice, K::DressingEnter, K::SkiLow, K::SkiHigh, K::DressingLeave, K::Food,
          K::DressingEnter, K::SnowSculpture, K::DressingLeave, K::LeavePark, K::FinalLeaveAndComplete}},
        {{K::Food, K::Shopping},
         {K::TicketOffice, K::LeasingOffice, K::Food, K::Shopping, K::LeavePark, K::FinalLeaveAndComplete}},
    };
    for (const Case& c : cases) {
        List list = c.drawn;
        list.insert(list.begin(), {K::TicketOffice, K::LeasingOffice});
        list.push_back(K::LeavePark);
        list.push_back(K::FinalLeaveAndComplete);
        // Rooms go in first and belts second, both in place. The second case grows from 7 entries
        // to 12: two pairs of rooms, because Food splits the snow activities, and one SkiLow
        // before SkiHigh. The snow sculpture gets a room but no belt.
        game::GuestBehaviourMgr::InsertDressingRooms(list);
        game::GuestBehaviourMgr::InsertBelts(list);
        EXPECT_EQ(list, c.expected);
    }
}

TEST_F(ItineraryTest, TheBeltRepairFromTheSecondBeltKeepsWhatIsDoneAndTheExitRoomComesNext) {
    game::Guest* guest = GuestWith({K::Tutorial1});
    ASSERT_NE(guest, nullptr);
    guest->guestData.guestEventList = {K::TicketOffice, K::LeasingOffice, K::DressingEnter, K::SkiLow,
                                       K::DoSkiingLow,  K::SkiLow,        K::DoSkiingLow,   K::DressingLeave,
                                       K::LeavePark,    K::FinalLeaveAndComplete};
    auto& runner = *guest->guestBehaviourMainCtrl;
    // Index 5 is the second SkiLow. Entries 0 to 5 stay, the DoSkiingLow at 6 goes, and
    // DressingLeave moves up into its place as the next entry.
    runner.curGuestEventPhase = 5;
    game::GuestBehaviourMgr::FixSkiLowWhenSkiLowBeltQueueFull(guest->guestData, runner.curGuestEventPhase);
    EXPECT_EQ(guest->guestData.guestEventList,
              (List{K::TicketOffice, K::LeasingOffice, K::DressingEnter, K::SkiLow, K::DoSkiingLow, K::SkiLow,
                    K::DressingLeave, K::LeavePark, K::FinalLeaveAndComplete}));
    EXPECT_EQ(runner.GetNextBehaviourType(), K::DressingLeave);
    // From the first belt every later ski entry goes.
    game::GuestData first(60000);
    first.guestEventList = {K::SkiLow, K::DoSkiingLow, K::Food, K::SkiLow, K::SkiHigh, K::DressingLeave};
    game::GuestBehaviourMgr::FixSkiLowWhenSkiLowBeltQueueFull(first, 0);
    EXPECT_EQ(first.guestEventList, (List{K::SkiLow, K::Food, K::DressingLeave}));
}

TEST_F(ItineraryTest, AnEntryWithoutAControllerIsLoggedAndPassedOver) {
    // The arcade's controller taken out for this guest, put back at the end.
    game::GuestBehaviourMainCtrl::RegisterCtrl(K::Play, nullptr);
    game::Guest* guest = GuestWith({K::Tutorial2, K::Play, K::Tutorial2, K::Tutorial1});
    // Restored before the assertion, which would leave the test early and keep the arcade without
    // a controller for later tests.
    game::GuestActivityBehaviours::Register();
    ASSERT_NE(guest, nullptr);
    EXPECT_TRUE(logs.Contains("GetBehaviourCtrl error, Play"));
    EXPECT_TRUE(logs.Contains("switch behaviour error, behaviour is null"));
    auto& runner = *guest->guestBehaviourMainCtrl;
    EXPECT_EQ(runner.curBehaviour, K::Tutorial1);
    // Entries 0 and 2 pass on, entry 1 is skipped after the log, and the run stops at 3.
    EXPECT_EQ(runner.curGuestEventPhase, 3);
    // One controller per kind per life, entered on each visit.
    EXPECT_EQ(PassCtrl::entered, 2);
    EXPECT_EQ(HoldCtrl::entered, 2);  // the fixture's own guest and this one
}

TEST_F(ItineraryTest, JumpsGoToTheLastEntryOfTheirKindOrChangeNothing) {
    game::Guest* guest = GuestWith({K::Tutorial1, K::Tutorial2, K::Tutorial1, K::Tutorial2, K::Tutorial1});
    ASSERT_NE(guest, nullptr);
    auto& runner = *guest->guestBehaviourMainCtrl;
    EXPECT_EQ(runner.curGuestEventPhase, 0);
    runner.SwitchTargetBehaviour(K::Tutorial1);
    // The jump goes from 0 to 4 and not to the nearer Tutorial1 at 2.
    EXPECT_EQ(runner.curGuestEventPhase, 4);
    runner.SwitchTargetBehaviour(K::Quarrel);
    EXPECT_TRUE(logs.Contains("SwitchTargetBehaviour error"));
    EXPECT_EQ(runner.curGuestEventPhase, 4);
    runner.StartNextBehaviour();
    EXPECT_TRUE(logs.Contains("start next behaviour error"));
    // A life that ended ignores its runner.
    guest->OnUnActive();
    runner.SwitchTargetBehaviour(K::Tutorial2);
    // A jump that took effect would have set the phase to 3, the last Tutorial2, and entered a
    // PassCtrl. 5 is one past the last entry.
    EXPECT_EQ(runner.curGuestEventPhase, 5);
    EXPECT_EQ(PassCtrl::entered, 0);
}

}  // namespace
}  // namespace guesttest
