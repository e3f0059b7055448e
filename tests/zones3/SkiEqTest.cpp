/*
 * Checks the rental's ski racks against the device level: the first four levels put racks in
 * place, and the following ones change the look of racks already there. The tests reach the
 * display through its scene id, change the level by upgrading or by writing to the storage, and
 * then compare sprite names or the recorded drops and swaps. The park must be booted before a
 * helper is used.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/data/ObjectIds.h"
#include "game/park/zones/skieq/DeviceSkiEq.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "tests/zones3/ServiceZoneFixture.h"

namespace {

using game::parkObjIdEnum;

class SkiEqTest : public zones3test::ServiceZoneTest {
protected:
    game::DeviceSkiEq& Display() {
        return *eng::ObjectIds::FindInScene("device_34003")->GetComponent<game::DeviceSkiEq>();
    }
    // The look of each rack shown, "" for a hidden one.
    std::vector<std::string> Looks() {
        // An empty name also stands for a rack that is shown but has no sprite yet.
        std::vector<std::string> out;
        for (const auto& rack : Display().skiEqs)
            out.push_back(rack->gameObject().activeSelf() && rack->sprite ? rack->sprite->name : "");
        return out;
    }
    void UpgradeOnce() {
        ASSERT_TRUE(game::DeviceDataHandler::Instance().TryUpgrade(parkObjIdEnum::LeaseSkiEQ, true).result);
        RunFrames(45 * 8);
    }
    int Level() { return game::DeviceDataHandler::Instance().GetDeviceLevel(parkObjIdEnum::LeaseSkiEQ); }
};

TEST_F(SkiEqTest, TheLevelPutsRacksInPlaceAndThenDressesThemOneByOne) {
    BootPark();
    EXPECT_EQ(Looks(), (std::vector<std::string>{"SkiEq0_1", "", "", ""}));
    auto* saved = game::DeviceDataHandler::Instance().GetDeviceStorage(parkObjIdEnum::LeaseSkiEQ);
    // The flag is flipped in the live storage and the display redrawn from it. It is set back
    // below, before the upgrades start.
    saved->isUnlock = false;
    Display().InitAppearance();
    RunFrames(2);
    EXPECT_EQ(Looks(), (std::vector<std::string>{"", "", "", ""}));
    saved->isUnlock = true;

    while (Level() < 4) UpgradeOnce();
    // From here an upgrade should swap a picture and drop nothing, so the drop count is remembered
    // and the swap list emptied.
    const int drops = effects->drops;
    effects->swapped.clear();
    UpgradeOnce();
    EXPECT_EQ(effects->drops, drops);
    ASSERT_EQ(effects->swapped.size(), 1u);
    EXPECT_EQ(effects->swapped[0], Display().skiEqs[0].Get());
    UpgradeOnce();
    ASSERT_EQ(Level(), 6);
    Display().InitAppearance();
    RunFrames(2);
    // Level 6 is four racks in place plus two dressed: racks 0 and 1 wear their second look, 2 and
    // 3 still their first.
    EXPECT_EQ(Looks(), (std::vector<std::string>{"SkiEq0_2", "SkiEq1_2", "SkiEq2_1", "SkiEq3_1"}));
}

TEST_F(SkiEqTest, ALevelOutsideTheEightLogsAndPresentsNothing) {
    BootPark();
    // Written straight to the storage, one past the eight levels.
    game::DeviceDataHandler::Instance().GetDeviceStorage(parkObjIdEnum::LeaseSkiEQ)->level = 9;
    const int drops = effects->drops;
    effects->swapped.clear();
    Display().ShowsSkiEqsEffect();
    RunFrames(45 * 3);
    EXPECT_TRUE(logs.Contains(game::DeviceSkiEq::kLevelOutOfRangeLog));
    EXPECT_EQ(effects->drops, drops);
    EXPECT_TRUE(effects->swapped.empty());
}

TEST_F(SkiEqTest, FewerImagesThanTheLevelShowsIsOneErrorAndNoReadPastTheEnd) {
    BootPark();
    // The boot already shows the first rack, so the racks are hidden to make the looks below come
    // from SetImg alone.
    for (const auto& rack : Display().skiEqs) rack->gameObject().SetActive(false);
    logs.lines.clear();
    // Four racks are asked for with two names: the first two are dressed, the others stay hidden,
    // and the shortage is logged once rather than per rack.
    Display().SetImg(4, {"SkiEq0_1", "SkiEq1_1"});
    RunFrames(2);
    EXPECT_EQ(logs.Count(eng::LogLevel::Error), 1);
    EXPECT_EQ(Looks(), (std::vector<std::string>{"SkiEq0_1", "SkiEq1_1", "", ""}));
}

}  // namespace
