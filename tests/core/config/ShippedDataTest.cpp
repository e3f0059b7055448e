/*
 * Loads the real configuration folder and checks rules that hold between tables, such as zones
 * naming existing buildings and devices, or hunt levels having enough pieces for their board. The
 * fixture sets the folder and runs the whole load before a test, so the tests only read from the
 * manager singletons. Many checks sit in loops over the rows, so new rows are covered without
 * changes here, and several print the id concerned.
 */
#include <gtest/gtest.h>

#include <set>

#include "core/config/ConfigTables.h"
#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/EvaluationSystemConfigMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/MainConfigMgr.h"
#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/config/PraiseValueConfigMgr.h"
#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"

using namespace game;

// The rules the game relies on in the shipped tables.
class ShippedData : public ::testing::Test {
protected:
    void SetUp() override {
        // The folder has to be set before Init, which reads the table texts from it.
        ConfigTextSource::SetFolder(std::string(SNOWFIELD_SOURCE_ASSETS) + "/Config");
        MainConfigMgr::Init();
    }
};

TEST_F(ShippedData, TheParkStartsOpenWithPresentBuildingsAndCompleteDevices) {
    const auto& zones = ZoneConfigMgr::Instance().GetAllConfigs();
    ASSERT_FALSE(zones.empty());
    // The starting zone is known only by being first in the table, so the order of the zone rows
    // matters.
    const auto& start = zones.front();
    EXPECT_TRUE(start.IsDefaultUnlock());
    EXPECT_TRUE(start.unlockCost.empty());
    EXPECT_GT(start.GetTicketPriceIncrease(), BigNumber::ZERO);
    for (const auto& zone : zones) {
        // Compares addresses, which works because zones and start are both references into the
        // manager's own list; a copied list would break the test.
        if (&zone != &start) {
            EXPECT_FALSE(zone.IsDefaultUnlock()) << static_cast<int>(zone.id);
        }
        for (auto id : zone.containBuilding) {
            const auto* building = BuildingConfigMgr::Instance().GetBuildingConfig(id);
            ASSERT_NE(building, nullptr);
            // Buildings in the starting zone must be open by default, and buildings in later zones
            // must not be.
            EXPECT_EQ(building->IsDefaultUnlock(), &zone == &start) << static_cast<int>(id);
            // A locked building may have exactly one condition.
            EXPECT_TRUE(building->IsDefaultUnlock() || building->unlockCondition.size() == 1);
        }
        for (auto id : zone.containDevices) {
            const auto* group = DeviceConfigMgr::Instance().GetDeviceGroupByDeviceId(id);
            ASSERT_NE(group, nullptr);
            auto first = group->front()->GetAllPropertyType();
            // Property types are compared as sets, so their order may differ between levels, but
            // no level may add or drop a type.
            std::set<PropertyIdEnum> firstSet(first.begin(), first.end());
            for (const auto* level : *group) {
                auto types = level->GetAllPropertyType();
                EXPECT_EQ(std::set<PropertyIdEnum>(types.begin(), types.end()), firstSet) << level->id;
            }
        }
    }
}

TEST_F(ShippedData, GuestsPraiseRatingOffersAndTasksHoldTheirRules) {
    for (const auto& guest : GuestConfigMgr::Instance().GetGuestConfigs())
        for (int level = 1; level <= GameConfig::guestMaxLevel; ++level)
            EXPECT_NE(GuestConfigMgr::Instance().GetGuestLevelConfigByIdAndLevel(guest.id, level), nullptr) << guest.id;

    for (int praise = 0; praise <= 100; ++praise) {
        const auto* band = PraiseValueConfigMgr::Instance().GetConfigByPraiseValue(static_cast<float>(praise));
        // A non-null result proves little, since an uncovered value falls back to the first band.
        // Checking the range exposes gaps: if 60 were uncovered, the band 0-59 would come back and
        // fail here.
        EXPECT_TRUE(band->rangeMin <= praise && praise <= band->rangeMax) << praise;
    }

    auto& rating = EvaluationSystemConfigMgr::Instance();
    EXPECT_EQ(rating.GetAllEvaluationSystemConfigs().front().level, 1);
    EXPECT_GT(rating.GetLevel2EvaluationNeedExpForTutorial(), 0);
    auto firstRewards = rating.GetEvaluationRewardDictionaryByLevel(1);
    ASSERT_TRUE(firstRewards.has_value());
    // The first reward of level 1 has to be the default guest, so the order of that row's rewards
    // matters.
    EXPECT_EQ(firstRewards->front().value, GameConfig::defaultGuestId);

    EXPECT_NE(BiddingConfigMgr::Instance().GetTheFirst12HourBidding(), nullptr);

    int id = 1;
    // Walks the ids from 1 until one is missing, so tasks behind a gap are not looked at. The id
    // ends one past the last task found, and the check for more than 20 below asks for at least 20
    // tasks without a gap.
    for (const MainTaskConfig* task; (task = MainTaskConfigMgr::Instance().GetConfigById(id)); ++id) {
        int type = static_cast<int>(task->type);
        EXPECT_TRUE(type >= 1 && type <= 8) << id;
    }
    EXPECT_GT(id, 20);
}

TEST_F(ShippedData, TreasureHuntLevelsRespectTheBoardLimits) {
    auto& hunt = TreasureHuntConfigMgr::Instance();
    const auto* levels = hunt.GetAllTreasureHuntLevelConfigs();
    ASSERT_NE(levels, nullptr);
    ASSERT_EQ(static_cast<int>(levels->size()), GameConfig::treasureHuntLevelUpperLimit);
    for (size_t k = 0; k < levels->size(); ++k) {
        const auto& level = (*levels)[k];
        // Level ids must run 1, 2, 3 and so on in table order.
        EXPECT_EQ(level.id, static_cast<int>(k) + 1);
        int cells = level.checkerBoardSize * level.checkerBoardSize;
        int caps = 0;
        // Adds up how many function pieces the rules of this level can place at most, and checks
        // that each rule names an existing piece.
        for (const auto& rule : level.functionPieceGenerateRules.value()) {
            caps += rule.upperLimit;
            EXPECT_NE(hunt.GetTreasureHuntFunctionPieceConfigById(rule.id), nullptr);
        }
        // The ranges list possible counts, so the largest entry is the worst case that the reward
        // pieces and the board must hold.
        int maxSculptures = *std::max_element(level.snowSculptureRewardRange.begin(), level.snowSculptureRewardRange.end());
        int maxMaterials = *std::max_element(level.materialRewardRange.begin(), level.materialRewardRange.end());
        auto sculptures = *hunt.GetTreasureHuntRewardPieceConfigsByLevelAndType(level.id, TreasureHuntRewardPieceTypeEnum::SnowSculpture);
        EXPECT_GE(static_cast<int>(sculptures.size()), maxSculptures);
        EXPECT_FALSE(hunt.GetTreasureHuntRewardPieceConfigsByLevelAndType(level.id, TreasureHuntRewardPieceTypeEnum::Coin)->empty());
        EXPECT_FALSE(hunt.GetTreasureHuntRewardPieceConfigsByLevelAndType(level.id, TreasureHuntRewardPieceTypeEnum::Material)->empty());
        EXPECT_FALSE(hunt.GetTreasureHuntClearanceRewardConfigsByLevelAndType(level.id, TreasureHuntClearanceRewardTypeEnum::Coin)->empty());
        for (int rewards : level.rewardPieceRange) {
            // Cells without a bomb or a reward must be coverable by function pieces. On a board of
            // 5 by 5 with 4 bombs and 6 rewards, 15 cells remain, so the limits must add up to 15
            // or more.
            EXPECT_GE(caps, cells - level.bombPieceNum - rewards) << level.id;
            // The largest sculpture and material counts together must fit even into the smallest
            // number of reward pieces.
            EXPECT_LE(maxSculptures + maxMaterials, rewards) << level.id;
            // Winning may not take more steps than there are cells without bombs.
            EXPECT_LE(level.stepsToWin, cells - level.bombPieceNum) << level.id;
        }
        // For a side of 5 this allows at most 16 bombs among the 25 cells.
        EXPECT_LE(level.bombPieceNum, (level.checkerBoardSize - 1) * (level.checkerBoardSize - 1));
    }
}
