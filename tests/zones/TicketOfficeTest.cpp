/*
 * Runs the ticket office with scripted guests: choosing a line, overflowing into the waiting area,
 * selling on timer ticks and counting guests in the park. The fixture lays out lines and waiting
 * area by hand, and the tests open lines, fill them and step frames until the office acts. Guests
 * only record what is done to them, and park entry is signalled by the tests through the event
 * manager. Expected times are in frames at 45 a second, counted from the fixture's start.
 */
#include <gtest/gtest.h>

#include <deque>
#include <set>
#include <string>

#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/park/zones/GuestNumInParkDisplay.h"
#include "game/park/zones/MainZoneMgr.h"
#include "game/park/zones/ticket/TicketZoneMgr.h"
#include "tests/zones/ZoneFixture.h"

namespace {

using game::TicketZoneLineUpResult;

// Four lines of 8 slots (children tail first, as on the map) and the waiting area's corners.
class TicketOfficeTest : public zonetest::ZoneTest {
protected:
    // Order matters: the four corners must be there before BuildStandPoints, and lines and waiting
    // area before Init, which builds the queue list the helpers below use. The lines stand at x
    // -8.75, -6.25, -3.75 and -1.25.
    void SetUp() override {
        ZoneTest::SetUp();
        auto* bufferObj = eng::GameObject::Create("Buffer");
        buffer = bufferObj->AddComponent<game::GuestWaitingBuffer>();
        for (auto [x, y] : {std::pair{-14.f, -18.4f}, {-10.f, -18.4f}, {-14.f, -23.f}, {-10.f, -23.f}})
            buffer->bufferPointTs.emplace_back(Point("corner", x, y));
        buffer->BuildStandPoints();
        mgr = eng::GameObject::Create("Ticket")->AddComponent<game::TicketZoneMgr>();
        for (int i = 0; i < 4; ++i)
            mgr->queueGameObjList.emplace_back(Slots("queue_" + std::to_string(i), 8, -8.75f + 2.5f * i, -22.8f, 0.6f));
        mgr->guestWaitingBuffer = buffer;
        mgr->Init();
    }
    void OpenLines(int n) {
        // Sets the flag both ways, so a smaller n closes lines again and 0 closes all of them.
        // Queue ids count from 0. Init builds new queues, so the call has to be repeated after it.
        for (auto& q : mgr->_queueList) q->isUnlock = q->_queueId < n;
    }
    void Fill(int line, int n) {
        // Puts guests straight into one line, past the office's own choice. The result is ignored,
        // so n must not exceed the free slots. The guests are appended to the shared list in call
        // order, which the tests rely on when they index it.
        for (int i = 0; i < n; ++i) mgr->_queueList[line]->TryReceiveGuest(&NewGuest());
    }
    // Searches the lines by identity and gives the queue id, or -1 for a guest who stands in none,
    // such as one in the waiting area.
    int LineOf(zonetest::StandInGuest& guest) {
        for (auto& q : mgr->_queueList)
            for (auto* w : q->_lineUpMgr.GetAllObj())
                if (w->GetGuest() == &guest) return q->_queueId;
        return -1;
    }

    game::GuestWaitingBuffer* buffer = nullptr;
    game::TicketZoneMgr* mgr = nullptr;
};

TEST_F(TicketOfficeTest, TheLastChildIsTheHeadAndAGuestJoinsTheShortestOpenLine) {
    // With eight slots 0.6 apart the last child lies at -22.8 + 4.2 = -18.6, and that is where the
    // head stands.
    EXPECT_FLOAT_EQ(mgr->_queueList[0]->_lineUpMgr.GetFirstPointPos().y, -22.8f + 0.6f * 7);
    struct Case {
        int open;
        std::vector<int> lengths;
        int expected;
    };
    // The cases cover a shorter line in the middle, a tie that goes to the lower id, an empty
    // third line, and a single open line that is chosen although the closed ones are empty.
    for (const Case& c : {Case{3, {2, 1, 1}, 1}, Case{2, {1, 1}, 0}, Case{3, {1, 2, 0}, 2}, Case{1, {3}, 0}}) {
        SetUp();
        OpenLines(c.open);
        for (size_t i = 0; i < c.lengths.size(); ++i) Fill(static_cast<int>(i), c.lengths[i]);
        auto& guest = NewGuest();
        EXPECT_EQ(mgr->GuestTryStartLineUp(&guest), TicketZoneLineUpResult::Success);
        EXPECT_EQ(LineOf(guest), c.expected);
        TearDown();
    }
    // The framework calls TearDown after the body, and the loop has just shut the engine down, so
    // it is started once more.
    SetUp();
}

TEST_F(TicketOfficeTest, AFullOpenLineSendsGuestsToTheWaitingAreaUntilItsHundredTwentyOnePointsAreTaken) {
    OpenLines(1);
    Fill(0, 8);
    // The three closed lines are empty, yet they do not count as free.
    EXPECT_FALSE(mgr->HasFreeQueue());
    for (int i = 0; i < 121; ++i) {
        auto& guest = NewGuest();
        ASSERT_EQ(mgr->GuestTryStartLineUp(&guest), TicketZoneLineUpResult::EnterBuffer) << i;
        // The stand position must lie inside the rectangle of the four corners; the small margin
        // allows for float rounding.
        EXPECT_GE(guest.bufferPos.x, -14.f - 1e-4f);
        EXPECT_LE(guest.bufferPos.x, -10.f + 1e-4f);
        EXPECT_GE(guest.bufferPos.y, -23.f - 1e-4f);
        EXPECT_LE(guest.bufferPos.y, -18.4f + 1e-4f);
    }
    EXPECT_EQ(mgr->GuestTryStartLineUp(&NewGuest()), TicketZoneLineUpResult::FullAndLeave);
    EXPECT_EQ(buffer->WaitingNum(), 121);
}

TEST_F(TicketOfficeTest, AnOpenedLineIsFedFromTheWaitingAreaAtTheNextHalfSecondTick) {
    OpenLines(1);
    Fill(0, 8);
    for (int i = 0; i < 3; ++i) mgr->GuestTryStartLineUp(&NewGuest());
    // The tick on frame 23 passes here without effect, because the only open line is full.
    RunFrames(30);
    EXPECT_EQ(buffer->WaitingNum(), 3);
    OpenLines(2);
    EXPECT_TRUE(mgr->HasFreeQueue());
    // The half-second ticks fall on frames 23, 46, 69...
    RunFrames(15);
    // This is frame 45, one before the tick. On frame 46 a single guest is moved, so three waiting
    // become two and the others need further ticks.
    EXPECT_EQ(buffer->WaitingNum(), 3);
    RunFrames(1);
    EXPECT_EQ(buffer->WaitingNum(), 2);
    EXPECT_EQ(mgr->_queueList[1]->Num(), 1);
}

TEST_F(TicketOfficeTest, WithIdleStandInsATicketIsSoldEvery460Frames) {
    OpenLines(1);
    Fill(0, 3);
    std::vector<int> paidAt;
    for (int f = 0; f < 1500 && paidAt.size() < 3; ++f) {
        const size_t before = paidAt.size();
        RunFrames(1);
        int passed = 0;
        // The gate flag is never reset, so the sum grows by one with a sale, and comparing it with
        // the number of recorded frames finds the frame on which that happened.
        for (auto& g : guests) passed += g->passedGate;
        if (static_cast<size_t>(passed) > before) paidAt.push_back(frame);
    }
    ASSERT_EQ(paidAt.size(), 3u);
    // A sale lasts 10 seconds, or 450 frames, but starts only on a tick. Begun on frame 46 it ends
    // on 496, the next one begins on 506 and ends on 956, which makes 460 frames between two
    // sales.
    EXPECT_EQ(paidAt[1] - paidAt[0], 460);
    EXPECT_EQ(paidAt[2] - paidAt[1], 460);
    EXPECT_EQ(paidAt[0], 46 + 450);
}

TEST_F(TicketOfficeTest, AFullParkHoldsTheHeadsAndSaysSoOncePerTenSeconds) {
    auto* main = eng::GameObject::Create("Main")->AddComponent<game::MainZoneMgr>();
    // The capacity of one is used up by the guest who enters next, so no sale may begin.
    main->parkMaxGuestNum = 1;
    zonetest::StandInGuest inside(99);
    game::EventMgr::Instance().guestEnterPark.Invoke(&inside);
    OpenLines(2);
    Fill(0, 2);
    Fill(1, 1);
    // 1150 frames are about 25.6 seconds, long enough for three announcements but not for a
    // fourth.
    RunFrames(46 * 25);
    int words = 0;
    for (auto& g : guests) {
        words += static_cast<int>(g->words.size());
        // A finished countdown would raise this number, so 0 shows that no purchase was ever
        // completed.
        EXPECT_EQ(g->served, 0);
    }
    // Ticks at about 1, 11 and 21 s; always over the last guest of a line.
    EXPECT_EQ(words, 3);
    for (size_t i = 0; i < guests.size(); ++i)
        if (!guests[i]->words.empty()) {
            // Guests 0 and 1 stand in the first line and guest 2 alone in the second, so 1 and 2
            // are the last of their lines.
            EXPECT_TRUE(i == 1 || i == 2) << i;
        }
    // Each is one of the nine park-full words.
    std::set<std::string> parkFull;
    for (int n = 1; n <= 9; ++n)
        parkFull.insert(game::LocalizationMgr::GetText(game::TicketZoneMgr::kParkFullWordKey + std::to_string(n)));
    for (auto& g : guests)
        for (const std::string& word : g->words) EXPECT_TRUE(parkFull.count(word)) << word;
}

// The office's lines rebuilt mid-sale (a new Init): the old head's sale ends on no line, the first sale of the
// rebuilt line waits its own ten seconds.
TEST_F(TicketOfficeTest, ASaleBegunBeforeTheLinesWereRebuiltNeverEndsOneOfTheNewLine) {
    OpenLines(1);
    Fill(0, 1);
    RunFrames(47);
    ASSERT_EQ(mgr->_queueList[0]->_handlingGuest, guests[0].get());
    mgr->Init();
    OpenLines(1);
    Fill(0, 2);
    RunFrames(47);
    ASSERT_EQ(mgr->_queueList[0]->_handlingGuest, guests[1].get());
    // This is frame 94. The old head's countdown began on frame 46 and runs out on 496, only 402
    // frames later, so a sale ended by it would fall below the limit of 440. The new head's own
    // 450 frames pass it.
    const int begun = frame;
    while (!guests[1]->passedGate && frame < begun + 600) RunFrames(1);
    EXPECT_FALSE(guests[0]->passedGate);
    EXPECT_TRUE(guests[1]->passedGate);
    EXPECT_GE(frame - begun, 440) << "ended by the old head's sale";
    EXPECT_EQ(mgr->_queueList[0]->_handlingGuest, nullptr);
}

TEST_F(TicketOfficeTest, ARemovedGuestIsDroppedFromItsLineAndItsPurchaseForgotten) {
    OpenLines(1);
    Fill(0, 3);
    RunFrames(47);
    ASSERT_EQ(mgr->_queueList[0]->_handlingGuest, guests[0].get());
    game::EventMgr::Instance().guestRemove.Invoke(guests[0].get());
    EXPECT_EQ(mgr->_queueList[0]->_handlingGuest, nullptr);
    EXPECT_EQ(mgr->_queueList[0]->Num(), 2);
    RunFrames(46 * 12);
    EXPECT_FALSE(guests[0]->passedGate);
    EXPECT_TRUE(guests[1]->passedGate);

    mgr->GuestTryStartLineUp(&NewGuest());
    // With all lines closed the next guest has to go to the waiting area, which is the second
    // place a removed guest must vanish from.
    OpenLines(0);
    auto& waiting = NewGuest();
    ASSERT_EQ(mgr->GuestTryStartLineUp(&waiting), TicketZoneLineUpResult::EnterBuffer);
    game::EventMgr::Instance().guestRemove.Invoke(&waiting);
    EXPECT_EQ(buffer->WaitingNum(), 0);
}

TEST_F(TicketOfficeTest, TheCountShowsTheCapacityAtOnceWhateverTheOrder) {
    auto* displayObj = eng::GameObject::Create("GuestNumDisplay");
    auto* text = displayObj->AddComponent<eng::TextMesh>();
    auto* display = displayObj->AddComponent<game::GuestNumInParkDisplay>();
    display->text = text;
    auto* main = eng::GameObject::Create("Main")->AddComponent<game::MainZoneMgr>();
    display->UpdateDisplay();
    EXPECT_EQ(text->text, "0/10");
    // A deque keeps its elements where they are when it grows at the end, so the pointers handed
    // to the events stay valid.
    std::deque<zonetest::StandInGuest> in;
    for (int i = 0; i < 11; ++i) in.emplace_back(i);
    for (auto& g : in) game::EventMgr::Instance().guestEnterPark.Invoke(&g);
    // Eleven guests are inside a park for ten. The text stops at the capacity, while the fill rate
    // goes on to 1.1.
    EXPECT_EQ(text->text, "10/10");
    EXPECT_FLOAT_EQ(main->GetGuestFullRate(), 1.1f);
    EXPECT_FALSE(main->CanGuestEnter());
    game::EventMgr::Instance().guestLeavePark.Invoke(&in[0]);
    // The same guest leaves twice and is counted once: 11 becomes 10, not 9.
    game::EventMgr::Instance().guestLeavePark.Invoke(&in[0]);
    EXPECT_EQ(main->GetNumInPark(), 10);
    EXPECT_EQ(text->text, "10/10");
    // The display was made first, yet shows the new capacity (the property's default here) at once.
    game::EventMgr::Instance().propertyChangeEvent.Invoke(game::parkObjIdEnum::None,
                                                          game::PropertyIdEnum::PublicParkContainGuestNum);
    EXPECT_EQ(main->GetParkMaxGuestNum(), 1);
    EXPECT_EQ(text->text, "1/1");
}

TEST_F(TicketOfficeTest, PurchasesBegunWithOneFreePlaceAllEnter) {
    auto* main = eng::GameObject::Create("Main")->AddComponent<game::MainZoneMgr>();
    std::deque<zonetest::StandInGuest> in;
    for (int i = 0; i < 9; ++i) in.emplace_back(100 + i);
    for (auto& g : in) game::EventMgr::Instance().guestEnterPark.Invoke(&g);
    OpenLines(2);
    Fill(0, 1);
    Fill(1, 1);
    // Both heads start on the same tick while nine of ten places are taken. A sale in progress
    // reserves no place, so neither holds the other back.
    RunFrames(46);
    EXPECT_NE(mgr->_queueList[0]->_handlingGuest, nullptr);
    EXPECT_NE(mgr->_queueList[1]->_handlingGuest, nullptr);
    RunFrames(460);
    for (auto& g : guests) {
        ASSERT_TRUE(g->passedGate);
        game::EventMgr::Instance().guestEnterPark.Invoke(g.get());
    }
    EXPECT_EQ(main->GetNumInPark(), 11);
    EXPECT_FLOAT_EQ(main->GetGuestFullRate(), 1.1f);
    EXPECT_FALSE(main->CanGuestEnter());
}

}  // namespace
