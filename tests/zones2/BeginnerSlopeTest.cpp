/*
 * Tests the beginner slope's two conveyor belts: which places are open, which belt a guest is sent
 * to, how places move, and how riders are seated and set down. The fixture builds belts, lines and
 * house by hand and lets the zone manager start them. Places circle all the time, and a rider can
 * board only when an open one is at the foot, so tests step from one return to the next. Hot-sell
 * state comes from a flag in the fixture, and removals arrive as events.
 */
#include <gtest/gtest.h>

#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "game/core/events/EventMgr.h"
#include "game/park/zones/ParkHotSell.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "tests/zones/ZoneFixture.h"
#include "tests/zones2/StandInRiders.h"

namespace {

using zones2test::BeltRider;

// Two belts of five places from (x, 0) to (x, 6), their lines of four slots below them, and the house label.
class BeginnerSlopeTest : public zonetest::ZoneTest {
protected:
    // The zone's lists are filled in step, so that index b means the same belt in each, and Init
    // runs only after they are complete. Belt ids start at 1 while the helpers below count from 0.
    void SetUp() override {
        ZoneTest::SetUp();
        game::ParkHotSell::Install([this] { return hotSell; });
        auto* houseObj = Point("house", 5, -3);
        house = houseObj->AddComponent<game::SkiLowHouse>();
        label = Point("label", 5, -3, houseObj)->AddComponent<eng::TextMesh>();
        house->text = label;
        auto* zoneObj = eng::GameObject::Create("SkiLowZone");
        zone = zoneObj->AddComponent<game::SkiLowZoneMgr>();
        for (int b = 0; b < 2; ++b) {
            const float x = 2.0f * b;
            auto* beltObj = Point("belt" + std::to_string(b), x, 3);
            auto* belt = beltObj->AddComponent<game::SkiLowZoneBelt>();
            belt->beltId = b + 1;
            belt->house = house;
            belt->beltBottomPoint = Point("bottom", x, 0)->AddComponent<game::PathFindingNode>();
            belt->beltTopPoint = Point("top", x, 6)->AddComponent<game::PathFindingNode>();
            for (int i = 0; i < 5; ++i) {
                auto* place = Point("place" + std::to_string(i), x, 0, beltObj);
                place->AddComponent<eng::SpriteRenderer>();
                belt->itemList.emplace_back(place->AddComponent<game::SkiLowZoneBeltItem>());
            }
            zone->conveyorBelt.emplace_back(belt);
            zone->queueEnterNode.emplace_back(Point("enter", x, -5)->AddComponent<game::PathFindingNode>());
            // Four slots from -0.5 down to -2.0, between the entrance at -5 and the foot of the
            // belt at 0.
            zone->queueNodesContainer.emplace_back(Slots("line" + std::to_string(b), 4, x, -0.5f, -0.5f));
        }
        zone->Init();
    }
    void TearDown() override {
        // The installed callback reads a member of this fixture, so it is taken out before the
        // fixture goes away.
        game::ParkHotSell::Install(nullptr);
        ZoneTest::TearDown();
    }
    game::SkiLowZoneBelt& Belt(int b) { return *zone->conveyorBelt[static_cast<size_t>(b)]; }
    game::SkiLowZoneBeltItem& Place(int b, int i) { return *Belt(b).itemList[static_cast<size_t>(i)]; }
    float Y(int b, int i) { return Place(b, i).transform().position().y; }
    // Frames until place (b, i) is back at the foot of its belt.
    int FramesToTop(int b, int i, int most = 45 * 20) {
        float last = Y(b, i);
        for (int n = 1; n <= most; ++n) {
            RunFrames(1);
            // A place climbs by small steps and falls from 6 to 0 when it restarts, so a drop of
            // more than 0.5 within one frame marks the restart. One that stands still uses up all
            // the frames, 900 by default, and gives -1; some tests call this just to let that time
            // pass.
            if (Y(b, i) < last - 0.5f) return n;
            last = Y(b, i);
        }
        return -1;
    }
    std::vector<int> OpenOf(int b) {
        std::vector<int> open;
        for (int i = 0; i < 5; ++i)
            if (Place(b, i).isUnlocked) open.push_back(i);
        return open;
    }
    BeltRider& Rider() {
        // Held by pointer, so earlier references survive when more riders are added.
        riders.push_back(std::make_unique<BeltRider>(static_cast<int>(riders.size()) + 1));
        return *riders.back();
    }

    bool hotSell = false;
    game::SkiLowHouse* house = nullptr;
    eng::TextMesh* label = nullptr;
    game::SkiLowZoneMgr* zone = nullptr;
    std::vector<std::unique_ptr<BeltRider>> riders;
};

TEST_F(BeginnerSlopeTest, OpenPlacesInterleaveOverBothBeltsFirstBeltFirst) {
    struct Case {
        int open;
        std::vector<int> first, second;
        bool secondOpen;
    };
    // The number is the total for both belts, and each belt picks its share. In these cases place
    // i of belt b opens when 2i + b is below it: 5 opens places 0, 1 and 2 on the first belt, 0
    // and 1 on the second.
    for (const Case& c : {Case{0, {}, {}, false}, Case{1, {0}, {}, false}, Case{2, {0}, {0}, true},
                          Case{5, {0, 1, 2}, {0, 1}, true}, Case{10, {0, 1, 2, 3, 4}, {0, 1, 2, 3, 4}, true}}) {
        // The flag is cleared for each case because the fixture is reused, so a true afterwards
        // was set by OpenPlaces.
        Belt(1).isBeltUnlock = false;
        Belt(0).OpenPlaces(c.open);
        Belt(1).OpenPlaces(c.open);
        EXPECT_EQ(OpenOf(0), c.first) << c.open;
        EXPECT_EQ(OpenOf(1), c.second) << c.open;
        EXPECT_EQ(Belt(1).isBeltUnlock, c.secondOpen) << c.open;
        // A closed place is fully transparent, an open one fully visible.
        EXPECT_FLOAT_EQ(Place(0, 0).gameObject().GetComponent<eng::SpriteRenderer>()->color.a, c.open > 0 ? 1 : 0);
    }
}

TEST_F(BeginnerSlopeTest, AGuestGoesToTheSecondBeltOnlyWhenItCountsFewerAndIsOpen) {
    struct Case {
        int first, second;
        bool secondOpen;
        int expected;
    };
    // Equal counts go to the first belt, and a closed second belt is passed over even when it
    // counts fewer guests.
    for (const Case& c : {Case{3, 3, true, 1}, Case{3, 2, true, 2}, Case{1, 0, false, 1}, Case{2, 3, true, 1}}) {
        Belt(0).willComeGuestNum = c.first;
        Belt(1).willComeGuestNum = c.second;
        Belt(1).isBeltUnlock = c.secondOpen;
        game::SkiLowZoneBelt* chosen = zone->GetLessGuestBelt();
        ASSERT_NE(chosen, nullptr);
        EXPECT_EQ(chosen->beltId, c.expected) << c.first << "/" << c.second;
        // Choosing a belt also counts the guest as coming, so the call is not a plain query:
        // asking twice raises the numbers twice.
        EXPECT_EQ(chosen->willComeGuestNum, (c.expected == 1 ? c.first : c.second) + 1);
    }
    for (int b = 0; b < 2; ++b)
        while (!Belt(b).IsQueueFull()) ASSERT_TRUE(Belt(b).TryEnterSkiLowZoneQueue(&Rider()));
    EXPECT_EQ(zone->GetLessGuestBelt(), nullptr);
}

TEST_F(BeginnerSlopeTest, APlaceRidesStraightAtTheBeltSpeedAndRestartsFromWhereItIs) {
    // (0, 0) to (0, 6) at speed 1: six seconds a ride.
    EXPECT_NEAR(FramesToTop(0, 0) / 45.0, 6.0, 0.05);
    // 135 frames are 3 seconds, half the ride.
    RunFrames(135);
    EXPECT_NEAR(Y(0, 0), 3.0f, 0.05f);
    // The flag changes before the event is raised, so a belt that asks for the state while
    // handling it gets the new answer.
    hotSell = true;
    game::EventMgr::Instance().hotSellStateChange.Invoke(true);
    EXPECT_NEAR(Y(0, 0), 3.0f, 0.05f);
    // The remaining 3 units take 1 second, which means triple speed during a hot sell. A restart
    // from the foot would have taken 2.
    EXPECT_NEAR(FramesToTop(0, 0) / 45.0, 1.0, 0.05);
    hotSell = false;
    game::EventMgr::Instance().hotSellStateChange.Invoke(false);
    // After two seconds at normal speed the place is near 2. At speed 2 the other 4 units then
    // take about 2 seconds.
    RunFrames(90);
    const float before = Y(0, 0);
    Belt(0).beltMoveSpeed = 2;
    Belt(0).StartAllMoves();
    RunFrames(1);
    // The new speed must not throw the place back to the foot.
    EXPECT_GE(Y(0, 0), before);
    EXPECT_NEAR(FramesToTop(0, 0) / 45.0, (6 - before) / 2.0, 0.05);
}

TEST_F(BeginnerSlopeTest, AnOpenPlaceSeatsTheIdleHeadAtTheFootAndSetsItDownAtTheTop) {
    // Of two open places the first belt gets only place 0, so place 1 stays closed for the check
    // at the end.
    Belt(0).OpenPlaces(2);
    RunFrames(10);
    // After the house's own start, which reads the property's 0.
    house->SetMax(2);
    BeltRider& walker = Rider();
    // A guest still walking up is not seated: the place leaves empty and the guest keeps its slot.
    walker.state = game::GuestStateEnum::Walk;
    ASSERT_TRUE(Belt(0).TryEnterSkiLowZoneQueue(&walker));
    FramesToTop(0, 0);
    EXPECT_EQ(walker.boarded, 0);
    EXPECT_EQ(Belt(0)._queueObjMgr.GetGuestNum(), 1);
    EXPECT_EQ(Place(0, 0).guest, nullptr);

    walker.state = game::GuestStateEnum::Idle;
    // The call returns just after the place is back at the foot, which is when boarding happens.
    // The next return comes after the top, where the rider is detached and taken off the label.
    FramesToTop(0, 0);
    EXPECT_EQ(walker.boarded, 1);
    EXPECT_EQ(walker.parent, &Place(0, 0).transform());
    EXPECT_EQ(label->text, "1/2");
    EXPECT_EQ(Belt(0)._queueObjMgr.GetGuestNum(), 0);
    FramesToTop(0, 0);
    EXPECT_EQ(walker.arrived, 1);
    EXPECT_EQ(walker.parent, nullptr);
    EXPECT_EQ(label->text, "0/2");

    // A closed place never takes anybody, and the tutorial pause stops every place.
    BeltRider& next = Rider();
    ASSERT_TRUE(Belt(0).TryEnterSkiLowZoneQueue(&next));
    zone->PauseBeltForTutorial();
    // The paused place does not come round, so this lets 20 seconds pass with the guest waiting at
    // the head.
    FramesToTop(0, 0);
    EXPECT_EQ(next.boarded, 0);
    FramesToTop(0, 1);
    EXPECT_EQ(next.boarded, 0);
}

}  // namespace

namespace {

TEST_F(BeginnerSlopeTest, AGuestTakenOutOfTheSceneLeavesItsLineAndItsPlace) {
    Belt(0).OpenPlaces(1);
    BeltRider& riding = Rider();
    BeltRider& waiting = Rider();
    // Walking keeps this guest in the line while the other one rides, so one removal concerns a
    // place and the other a line.
    waiting.state = game::GuestStateEnum::Walk;
    ASSERT_TRUE(Belt(0).TryEnterSkiLowZoneQueue(&riding));
    ASSERT_TRUE(Belt(0).TryEnterSkiLowZoneQueue(&waiting));
    FramesToTop(0, 0);
    ASSERT_EQ(Place(0, 0).guest, &riding);
    for (BeltRider* gone : {&riding, &waiting}) game::EventMgr::Instance().guestRemove.Invoke(gone);
    EXPECT_EQ(Place(0, 0).guest, nullptr);
    EXPECT_EQ(Belt(0)._queueObjMgr.GetGuestNum(), 0);
    FramesToTop(0, 0);
    // The place completes its ride empty, and the removed rider must not be reported as arrived.
    EXPECT_EQ(riding.arrived, 0);
}

}  // namespace

namespace {

// The belt tutorial's scripted walker: the belts never seat it.
class TutorialWalker : public BeltRider {
public:
    using BeltRider::BeltRider;
    // The one difference from an ordinary rider, so being refused below is due to this answer
    // alone.
    bool IsTutorialQuickUpdateGuest() const override { return true; }
};

TEST_F(BeginnerSlopeTest, AScriptedWalkerAtTheHeadIsRefusedAndKeepsItsPlaceAndTheLine) {
    Belt(0).OpenPlaces(2);
    RunFrames(10);
    house->SetMax(2);
    riders.push_back(std::make_unique<TutorialWalker>(99));
    BeltRider& walker = *riders.back();
    BeltRider& behind = Rider();
    ASSERT_TRUE(Belt(0).TryEnterSkiLowZoneQueue(&walker));
    ASSERT_TRUE(Belt(0).TryEnterSkiLowZoneQueue(&behind));
    // Both an open and a closed place return to the foot here, and neither may take anyone.
    FramesToTop(0, 0);
    FramesToTop(0, 1);
    EXPECT_EQ(walker.boarded, 0);
    EXPECT_EQ(behind.boarded, 0) << "nobody is released past it";
    game::SkiLowZoneQueue& line = Belt(0)._queueObjMgr;
    EXPECT_EQ(line.GetGuestNum(), 2);
    // Compared as a line-up pointer, since the cast picks the base part of the rider that the line
    // stores.
    EXPECT_EQ(line.GetLineUpMgr().GetFirstObj(), static_cast<game::ILineUp*>(&walker));
    // Asking directly gives null and takes nobody out. The guest behind must not be given in the
    // walker's stead, so the line still holds two.
    EXPECT_EQ(line.TryReleaseOneGuest(), nullptr);
    EXPECT_EQ(line.GetGuestNum(), 2);
}

}  // namespace
