/*
 * Tests how treasure hunt levels become pieces, how pieces are laid on a square board, which lines
 * a shift picks and how collected rewards are paid out. Pieces go from GeneratePieceList to
 * SortChess, and Describe and Kinds turn them into text so that whole boards can be compared
 * without their ids. Results that depend on chance are tied down by seeding eng::Random just
 * before the draw, then repeating over many seeds. The config tables are shared through a
 * singleton, and one test edits them in place to make a level impossible.
 */
#include <algorithm>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/treasurehunt/TreasureHuntBoardLayout.h"
#include "game/treasurehunt/TreasureHuntShiftPlan.h"
#include "treasurehunt/HuntTestSupport.h"

namespace hunt_test {
namespace {

using game::TreasureHuntPieceDto;
using game::TreasureHuntPieceTypeEnum;
using Fn = game::TreasureHuntFunctionPieceIdEnum;
using Reward = game::TreasureHuntRewardPieceTypeEnum;

// "bomb", "fn1".."fn4", "sculpture 53101 x1", "material 51000 x2", "coin 52312 x60".
std::string Describe(const TreasureHuntPieceDto& p) {
    switch (p.pieceType) {
        case TreasureHuntPieceTypeEnum::BombPiece: return "bomb";
        case TreasureHuntPieceTypeEnum::FunctionPiece: return "fn" + std::to_string(static_cast<int>(p.functionPieceId));
        case TreasureHuntPieceTypeEnum::RewardPiece: {
            // The enum value is the index here, so the names must stay in the enum's numeric order
            // and the value must lie between 0 and 3.
            static const char* kinds[] = {"none", "material", "sculpture", "coin"};
            return std::string(kinds[static_cast<int>(p.rewardPieceType)]) + " " + std::to_string(p.rewardPieceItemId) +
                   " x" + std::to_string(p.rewardPieceItemNum);
        }
        default: return "none";
    }
}

// A multiset drops the order, which is random, but keeps duplicates: four "fn4" entries must match
// exactly four pieces, where a plain set would accept one.
std::multiset<std::string> Kinds(const std::vector<TreasureHuntPieceDto>& pieces) {
    std::multiset<std::string> kinds;
    for (const auto& p : pieces) kinds.insert(Describe(p));
    return kinds;
}

using BoardsTest = HuntTest;

TEST_F(BoardsTest, TheFixtureLevelsGiveTheirPiecesWithTheSculptureZoneOpenAndLocked) {
    Start();
    OpenSculptureZone();
    auto open = Hunt().GeneratePieceList(1);
    ASSERT_TRUE(open);
    EXPECT_EQ(Kinds(*open), (std::multiset<std::string>{"bomb", "sculpture 53101 x1", "material 51000 x2",
                                                        "coin 52312 x60", "fn1", "fn4", "fn4", "fn4", "fn4"}));
    auto level2 = Hunt().GeneratePieceList(2);
    ASSERT_TRUE(level2);
    EXPECT_EQ(Kinds(*level2), (std::multiset<std::string>{"bomb", "bomb", "bomb", "sculpture 53102 x1",
                                                          "sculpture 53102 x1", "material 51001 x1",
                                                          "material 51001 x1", "coin 52312 x120", "fn2", "fn3", "fn4",
                                                          "fn4", "fn4", "fn4", "fn4", "fn4"}));
    // The boards hold 9 and 16 pieces, so 25 distinct ids are expected; an id used twice, within a
    // level or across the two, would make the set smaller.
    std::set<int> ids;
    for (const auto& p : *open) ids.insert(p.id);
    for (const auto& p : *level2) ids.insert(p.id);
    EXPECT_EQ(ids.size(), 25u) << "piece ids run on across levels";

    auto rewards = Hunt().GenerateClearanceRewardList();
    ASSERT_EQ(rewards.size(), 5u);
    EXPECT_EQ(rewards[0].itemId, 52312);
    EXPECT_EQ(rewards[0].itemNum, 90);
    // Entry 1 is the one that depends on the sculpture zone: it is sculpture 53103 here and falls
    // back to coins in the next test, where the zone stays locked.
    EXPECT_EQ(rewards[1].itemId, 53103);
    EXPECT_EQ(rewards[1].rewardType, game::TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture);
}

TEST_F(BoardsTest, ALockedSculptureZoneGivesNoSculptures) {
    Start();
    testutil::LogCapture logs;
    auto pieces = Hunt().GeneratePieceList(1);
    ASSERT_TRUE(pieces);
    // The sculpture's place is taken by a second "coin 52312 x60", so the level still gives 9
    // pieces.
    EXPECT_EQ(Kinds(*pieces), (std::multiset<std::string>{"bomb", "material 51000 x2", "coin 52312 x60",
                                                          "coin 52312 x60", "fn1", "fn4", "fn4", "fn4", "fn4"}));
    auto rewards = Hunt().GenerateClearanceRewardList();
    EXPECT_EQ(rewards[1].rewardType, game::TreasureHuntClearanceRewardTypeEnum::Coin);
    EXPECT_EQ(rewards[1].itemId, 52312);
    EXPECT_EQ(rewards[1].itemNum, 60);
    // The logged line says that the clearance reward pool of level 2 is empty and the default coin
    // config is used, which is where the 60 coins of entry 1 come from.
    EXPECT_TRUE(logs.Contains("第2关过关奖励奖品池为空,将使用默认金币配置"));
}

// Each broken limit refuses the whole level with a line naming the level; nothing half made comes back.
TEST_F(BoardsTest, ALevelTheTablesCannotMakeIsRefused) {
    Start();
    // The const_cast edits the loaded table itself, so that GeneratePieceList(2) meets the broken
    // row. Index 1 is the row of level 2.
    auto& levels = const_cast<std::vector<game::TreasureHuntLevelConfig>&>(
        *game::TreasureHuntConfigMgr::Instance().GetAllTreasureHuntLevelConfigs());
    const auto original = levels[1];
    struct Case {
        const char* name;
        void (*breakIt)(game::TreasureHuntLevelConfig&);
        // Text the log must contain for this case. In "caps 2 below 8", the 8 is the number of
        // function pieces level 2 needs (fn2, fn3 and six fn4), and 2 is what the caps still allow
        // once the last rule is removed.
        const char* line;
    } cases[] = {
        {"empty reward range", [](auto& l) { l.rewardPieceRange.clear(); }, "rewardPieceRange"},
        {"caps below F", [](auto& l) { l.functionPieceGenerateRules->pop_back(); }, "function piece caps 2 below 8"},
        {"no rules", [](auto& l) { l.functionPieceGenerateRules.reset(); }, "功能棋子生成规则获取失败"},
        {"more material pieces than the pool can give", [](auto& l) { l.materialRewardRange = {9}; l.bombPieceNum = 0; }, "第2关"},
    };
    for (const auto& c : cases) {
        // Starting from the untouched copy keeps one case's damage out of the next, so a refusal
        // has a single cause.
        levels[1] = original;
        c.breakIt(levels[1]);
        testutil::LogCapture logs;
        if (std::string(c.name) == "more material pieces than the pool can give") {
            // 51001 repeats; a pool that cannot repeat runs dry.
            auto& rows = const_cast<std::vector<game::TreasureHuntRewardPieceConfig>&>(
                *game::TreasureHuntConfigMgr::Instance().GetAllTreasureHuntRewardPieceConfigs());
            // Only levels[1] is restored at the top of the loop, not these rows. A case added
            // after this one would run with no repeatable rewards, so this case belongs last.
            for (auto& row : rows) row.canRepeat = false;
        }
        EXPECT_FALSE(Hunt().GeneratePieceList(2)) << c.name;
        EXPECT_TRUE(logs.Contains(c.line)) << c.name;
        EXPECT_TRUE(logs.Contains("寻宝第2关无法生成")) << c.name;
    }
    EXPECT_FALSE(Hunt().GeneratePieceList(7));
}

// Every board of the shipped table, over many seeds: n x n pieces within the ranges and caps, no line of bombs,
// and the same seed makes the same boards.
TEST_F(BoardsTest, TheShippedTableMakesSoundBoards) {
    // The shipped folder is chosen before the config is initialised, and both come before Start,
    // so that the levels read below are the shipped ones and not the fixture's.
    game::ConfigTextSource::SetFolder(SNOWFIELD_SOURCE_ASSETS "/Config");
    game::MainConfigMgr::Init();
    Start();
    OpenSculptureZone();
    const auto& levels = *game::TreasureHuntConfigMgr::Instance().GetAllTreasureHuntLevelConfigs();
    auto boards = [&](int seed) {
        eng::Random::InitState(seed);
        std::vector<std::string> all;
        for (const auto& level : levels) {
            auto pieces = Hunt().GeneratePieceList(level.id);
            // ASSERT macros need a function returning void, so this lambda reports a failure as a
            // one-entry list that names the level.
            if (!pieces) return std::vector<std::string>{"refused " + std::to_string(level.id)};
            auto laid = game::TreasureHuntBoardLayout::SortChess(*pieces, level.checkerBoardSize);
            if (!laid) return std::vector<std::string>{"not laid " + std::to_string(level.id)};
            for (const auto& p : *laid) all.push_back(Describe(p));
        }
        return all;
    };
    for (int seed = 1; seed <= 200; ++seed) {
        // One seed covers the whole run of levels, so a board depends on the draws made for the
        // levels before it. To replay a failure, generate the earlier levels first.
        eng::Random::InitState(seed);
        for (const auto& level : levels) {
            const int n = level.checkerBoardSize;
            auto pieces = Hunt().GeneratePieceList(level.id);
            ASSERT_TRUE(pieces) << "seed " << seed << " level " << level.id;
            auto laid = game::TreasureHuntBoardLayout::SortChess(*pieces, n);
            ASSERT_TRUE(laid);
            ASSERT_EQ(static_cast<int>(laid->size()), n * n);
            int rewards = 0, bombs = 0;
            std::map<Fn, int> functions;
            for (const auto& p : *laid) {
                bombs += p.IsBomb();
                rewards += p.pieceType == TreasureHuntPieceTypeEnum::RewardPiece;
                if (p.pieceType == TreasureHuntPieceTypeEnum::FunctionPiece) ++functions[p.functionPieceId];
            }
            EXPECT_EQ(bombs, level.bombPieceNum);
            // rewardPieceRange lists the allowed counts one by one; it is not a lowest and highest
            // pair, so the count must equal one of its entries.
            EXPECT_NE(std::find(level.rewardPieceRange.begin(), level.rewardPieceRange.end(), rewards),
                      level.rewardPieceRange.end());
            // An id with no pieces on the board reads as 0 from the map. The max lets a single
            // piece pass where the rule's cap is 0 or less.
            for (const auto& rule : *level.functionPieceGenerateRules)
                EXPECT_LE(functions[rule.id], std::max(rule.upperLimit, 1));
            for (int line = 0; line < n; ++line) {
                int inRow = 0, inCol = 0;
                for (int k = 0; k < n; ++k) {
                    // The board is stored row by row. With n = 3 and line = 1, the row check reads
                    // cells 3, 4, 5 and the column check below reads 1, 4, 7.
                    inRow += (*laid)[static_cast<size_t>(line * n + k)].IsBomb();
                    inCol += (*laid)[static_cast<size_t>(k * n + line)].IsBomb();
                }
                EXPECT_LT(inRow, n);
                EXPECT_LT(inCol, n);
            }
            // A board has n rows and n columns, so 2n is the number of lines that can move: a 4 x
            // 4 level must give 4 to 8 moves.
            EXPECT_GE(level.movePieceTimes, n);
            EXPECT_LE(level.movePieceTimes, 2 * n);
        }
    }
    // Piece ids run on from call to call, so the two runs can only match because Describe leaves
    // the ids out.
    EXPECT_EQ(boards(77), boards(77));
    EXPECT_NE(boards(77), boards(78));
}

TEST_F(BoardsTest, TwoBombsOnATwoByTwoBoardLieOnADiagonalAndAThirdIsRefused) {
    Start();
    std::vector<TreasureHuntPieceDto> pieces(4);
    for (int i = 0; i < 4; ++i) pieces[static_cast<size_t>(i)].id = i + 1;
    pieces[0].pieceType = pieces[1].pieceType = TreasureHuntPieceTypeEnum::BombPiece;
    for (int seed = 1; seed <= 50; ++seed) {
        eng::Random::InitState(seed);
        auto laid = game::TreasureHuntBoardLayout::SortChess(pieces, 2);
        ASSERT_TRUE(laid);
        // A line may hold at most n - 1 bombs, here one, which leaves only the diagonals: cells 0
        // and 3, or cells 1 and 2.
        EXPECT_EQ((*laid)[0].IsBomb(), (*laid)[3].IsBomb());
        EXPECT_EQ((*laid)[1].IsBomb(), (*laid)[2].IsBomb());
        EXPECT_NE((*laid)[0].IsBomb(), (*laid)[1].IsBomb());
    }
    // Three bombs in two rows always put two in the same row, so no arrangement is valid and the
    // layout has to be refused.
    pieces[2].pieceType = TreasureHuntPieceTypeEnum::BombPiece;
    testutil::LogCapture logs;
    EXPECT_FALSE(game::TreasureHuntBoardLayout::SortChess(pieces, 2));
    EXPECT_TRUE(logs.Contains("棋盘布局失败"));
}

TEST_F(BoardsTest, ShiftPlansKeepTheirLinesOnTheBoard) {
    Start();
    struct Case {
        // For board size n and m requested lines, `lines` is m held between 0 and 2n. The column
        // count then runs from max(0, lines - n) to min(n, lines), the rest being rows. For n = 3,
        // m = 7 that gives 6 lines and exactly 3 columns; for m = 2 it gives 0 to 2 columns.
        int n, m, lowCols, highCols, lines;
    } cases[] = {{3, 3, 0, 3, 3}, {4, 8, 4, 4, 8}, {3, 2, 0, 2, 2}, {3, 7, 3, 3, 6}, {4, -2, 0, 0, 0}};
    for (const auto& c : cases) {
        std::set<int> seen;
        for (int seed = 1; seed <= 300; ++seed) {
            eng::Random::InitState(seed);
            auto plan = game::TreasureHuntShiftPlan::SetChessMove(c.n, c.m);
            int cols = static_cast<int>(plan.cols.size());
            seen.insert(cols);
            ASSERT_EQ(plan.LineCount(), c.lines) << c.n << "," << c.m;
            std::set<int> rows, columns;
            for (const auto& move : plan.rows) {
                rows.insert(move.moveNum);
                EXPECT_TRUE(move.IsRow());
            }
            for (const auto& move : plan.cols) {
                columns.insert(move.moveNum);
                EXPECT_FALSE(move.IsRow());
            }
            // A line picked twice would collapse in the set and make it smaller than the plan.
            EXPECT_EQ(rows.size(), plan.rows.size()) << "distinct rows";
            EXPECT_EQ(columns.size(), plan.cols.size()) << "distinct columns";
        }
        EXPECT_EQ(*seen.begin(), c.lowCols) << c.n << "," << c.m;
        EXPECT_EQ(*seen.rbegin(), c.highCols) << c.n << "," << c.m;
        // With the lowest and highest counts already matched, this size leaves no gap between
        // them: for n = 3, m = 3 the counts 0, 1, 2 and 3 must all turn up.
        EXPECT_EQ(static_cast<int>(seen.size()), c.highCols - c.lowCols + 1) << "every count is drawn";
    }
    testutil::LogCapture logs;
    // Unlike SetChessMove, which brings 7 down to 6 and -2 up to 0, InitiativeMove refuses a bad
    // count: 1 is not allowed, and 9 exceeds the 4 + 4 lines of the board.
    EXPECT_FALSE(game::TreasureHuntShiftPlan::InitiativeMove(4, 1));
    EXPECT_FALSE(game::TreasureHuntShiftPlan::InitiativeMove(4, 9));
    EXPECT_TRUE(logs.Contains("不可为1"));
    EXPECT_TRUE(logs.Contains("主动移动次数已经大于可移动的行+列数量"));
    auto chaos = game::TreasureHuntShiftPlan::InitiativeMove(4, 2);
    ASSERT_TRUE(chaos);
    EXPECT_EQ(chaos->LineCount(), 2);
}

// Coins above 1e8 arrive whole; sculptures stay in the inventory, with the use's warning, while nothing applies
// them.
TEST_F(BoardsTest, GrantingKeepsBigCoinsWholeAndUnusedSculptures) {
    Start();
    testutil::LogCapture logs;
    std::optional<game::BigNumItemData> spill;
    // The 5.4e9 coins would not fit a 32-bit integer. Item 59999 has no config: it is logged, yet
    // the grant as a whole still succeeds.
    std::vector<game::BigNumItemData> list{{50000, game::BigNumber(5.4e9)}, {53101, game::BigNumber(2)},
                                           {59999, game::BigNumber(1)}};
    const double before = Owned(50000);
    EXPECT_TRUE(Hunt().RewardTreasure(&list, spill).result);
    EXPECT_DOUBLE_EQ(Owned(50000) - before, 5.4e9);
    EXPECT_EQ(game::BigNumber(5.4e9).GetShowString(), "5.4b");
    EXPECT_EQ(Owned(53101), 2);
    // Nothing turned the sculptures into coins, so there is no paid-back amount to report.
    EXPECT_FALSE(spill);
    EXPECT_TRUE(logs.Contains("物品使用失败,msg="));
    EXPECT_TRUE(logs.Contains("获取配置失败,id=59999"));
    auto none = Hunt().RewardTreasure(nullptr, spill);
    EXPECT_FALSE(none.result);
    EXPECT_EQ(none.msg, "获得寻宝奖励列表为空");
}


// Sculptures beyond their top level pay coins; the grant adds what every sculpture entry paid into one amount.
class TopLevelSculptures : public game::IItemUseHandlers {
public:
    game::DataHandlerCallResult TryUseFunctionCard(const game::BigNumItemData&) override {
        return game::DataHandlerCallResult::GetFail("no cards here");
    }
    // GainItem changes the coin balance, while `got` only reports what was paid, so both must
    // carry the same amount: two sculptures give 2 x 6e7 = 1.2e8.
    game::DataHandlerCallResult TryUseSnowSculpture(const game::BigNumItemData& item,
                                                    std::optional<std::vector<game::BigNumItemData>>& got) override {
        got = std::vector<game::BigNumItemData>{{50000, game::BigNumber(6e7) * item.num}};
        game::ItemDataHandler::Instance().GainItem(50000, game::BigNumber(6e7) * item.num);
        return game::DataHandlerCallResult::GetSucc();
    }
};

TEST_F(BoardsTest, SculpturesAtTheirTopLevelArePaidBackInOneAmount) {
    Start();
    // The handlers must be in place before the grant; without them the sculptures would stay in
    // the inventory, as in the test above.
    Items().SetItemUseHandlers(std::make_shared<TopLevelSculptures>());
    std::optional<game::BigNumItemData> spill;
    std::vector<game::BigNumItemData> list{{53101, game::BigNumber(2)}};
    const double coins = Owned(50000);
    ASSERT_TRUE(Hunt().RewardTreasure(&list, spill).result);
    ASSERT_TRUE(spill);
    EXPECT_EQ(spill->itemId, 50000);
    EXPECT_DOUBLE_EQ(spill->num.GetDoubleValue(), 1.2e8);
    EXPECT_EQ(spill->num.GetShowString(), "120m");
    // The balance rises by 1.2e8 once, so the amount in `spill` reports coins already paid and is
    // not added on top.
    EXPECT_DOUBLE_EQ(Owned(50000) - coins, 1.2e8);
    EXPECT_EQ(Owned(53101), 0) << "no sculpture stays in the inventory";
    std::vector<game::BigNumItemData> two{{53102, game::BigNumber(1)}, {53103, game::BigNumber(1)}};
    ASSERT_TRUE(Hunt().RewardTreasure(&two, spill).result);
    // Two different sculptures pay 6e7 each, summed to 1.2e8. `spill` still held 1.2e8 from the
    // first grant, so a total carried over would show 2.4e8.
    EXPECT_DOUBLE_EQ(spill->num.GetDoubleValue(), 1.2e8);
}

}  // namespace
}  // namespace hunt_test
