/*
 * Reads the level table, the reward table and the window templates from an assets folder and
 * returns their problems as text. Run decodes both tables, checks the order of the levels, then
 * each level's limits, then each template. Findings gather in faults_, so one run can report many
 * of them instead of stopping at the first. The level checks follow the rules of board generation:
 * pools and caps are tested by worst-case arithmetic, bombs by trial layouts with SortChess.
 */
#include "game/treasurehunt/TreasureHuntContentChecker.h"

#include <algorithm>
#include <map>
#include <nlohmann/json.hpp>

#include "engine/core/Random.h"
#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/TreasureHuntLevelConfig.h"
#include "game/core/config/TreasureHuntRewardPieceConfig.h"
#include "game/treasurehunt/TreasureHuntBoardLayout.h"

namespace game {
namespace {

constexpr const char* kLevels = "treasure_hunt_level_config";

// key is the file name under WindowPrefab and type the component expected on the root. They are
// kept apart because they can differ: TreasureHuntGameLoseWindow carries a TreasureHuntLoseWindow.
struct Template {
    const char* key;
    const char* type;
};

// The hunt's windows and the component their root carries.
constexpr Template kTemplates[] = {
    {"GoTreasureHuntWindow", "GoTreasureHuntWindow"},
    {"TreasureHuntWindow", "TreasureHuntWindow"},
    {"TreasureHuntGameLoseWindow", "TreasureHuntLoseWindow"},
    {"TreasureHuntViewAllGetAwardWindow", "TreasureHuntViewAllGetAwardWindow"},
    {"TreasureHuntSnowSculptureResolveWindow", "TreasureHuntSnowSculptureResolveWindow"},
    {"TreasureHuntTipsPage", "TreasureHuntTipsPage"},
};

// Good for one Run per object, since Run moves the collected faults out when it returns.
class Checker {
public:
    explicit Checker(const std::filesystem::path& assets) : assets_(assets) {}

    std::vector<std::string> Run() {
        auto levels = Decode<TreasureHuntLevelConfig>(kLevels);
        auto rewards = Decode<TreasureHuntRewardPieceConfig>("treasure_hunt_reward_piece_config");
        CheckOrder(levels);
        for (const auto& level : levels) CheckLevel(level, rewards);
        for (const auto& t : kTemplates) CheckTemplate(t);
        return std::move(faults_);
    }

private:
    void Fault(const std::string& where, const std::string& what) { faults_.push_back(where + ": " + what); }
    void LevelFault(const TreasureHuntLevelConfig& level, const std::string& what) {
        Fault(kLevels, "level " + std::to_string(level.id) + " " + what);
    }

    template <class Record>
    std::vector<Record> Decode(const std::string& name) {
        auto text = eng::Files::ReadText(assets_ / "Config" / (name + ".json"));
        auto rows = text ? eng::FromJson<std::vector<Record>>(*text) : std::nullopt;
        // A missing file and text that does not decode give the same fault, and the empty list
        // returned lets the run go on. Without reward rows, levels that need rewards then report
        // short pools as well.
        if (!rows) Fault(name, "missing or unreadable");
        return rows.value_or(std::vector<Record>{});
    }

    // Position k holds level k + 1, and a run has room for every level.
    void CheckOrder(const std::vector<TreasureHuntLevelConfig>& levels) {
        if (static_cast<int>(levels.size()) > GameConfig::treasureHuntLevelUpperLimit)
            Fault(kLevels, std::to_string(levels.size()) + " levels, more than " +
                               std::to_string(GameConfig::treasureHuntLevelUpperLimit));
        for (size_t k = 0; k < levels.size(); ++k)
            if (levels[k].id != static_cast<int>(k) + 1)
                Fault(kLevels, "position " + std::to_string(k) + " holds id " + std::to_string(levels[k].id));
    }

    void CheckLevel(const TreasureHuntLevelConfig& level, const std::vector<TreasureHuntRewardPieceConfig>& rewards) {
        const int n = level.checkerBoardSize;
        // Boards smaller than 2 x 2 end the checks of this level, because the ones below derive
        // their limits from n.
        if (n < 2) return LevelFault(level, "board size " + std::to_string(n));
        // Both ends are allowed: with n = 5, values from 5 to 10 pass, while 4 and 11 are
        // reported.
        if (level.movePieceTimes < n || level.movePieceTimes > 2 * n)
            LevelFault(level, "movePieceTimes " + std::to_string(level.movePieceTimes) + " outside " + std::to_string(n) +
                                  ".." + std::to_string(2 * n));
        // GeneratePieceList draws its counts from these three ranges and gives up on the level
        // when a draw it needs finds an empty one.
        if (level.rewardPieceRange.empty()) LevelFault(level, "empty rewardPieceRange");
        if (level.snowSculptureRewardRange.empty()) LevelFault(level, "empty snowSculptureRewardRange");
        if (level.materialRewardRange.empty()) LevelFault(level, "empty materialRewardRange");
        CheckFunctionCaps(level);
        CheckPools(level, rewards);
        CheckBombs(level);
    }

    // The caps together cover the most function pieces a board can need.
    void CheckFunctionCaps(const TreasureHuntLevelConfig& level) {
        // min_element on an empty range would return the end iterator, which must not be
        // dereferenced; CheckLevel has already reported that case.
        if (level.rewardPieceRange.empty()) return;
        const int n = level.checkerBoardSize;
        // The fewest rewards leave the most cells for function pieces: a 5 x 5 board with 4 bombs
        // and at least 6 rewards needs up to 25 - 4 - 6 = 15.
        int most = n * n - level.bombPieceNum - *std::min_element(level.rewardPieceRange.begin(), level.rewardPieceRange.end());
        if (most < 1) return;
        int caps = 0;
        // A limit below 1 still counts as 1, because GenerateFunctionPieces drops a rule only
        // after it has been drawn. Both places must count alike, or a level could pass here and
        // fail there.
        if (level.functionPieceGenerateRules)
            for (const auto& rule : *level.functionPieceGenerateRules) caps += std::max(rule.upperLimit, 1);
        else if (level.functionPieceRange)
            for (const auto& text : *level.functionPieceRange) {
                // The limit stands between the first and second comma, so "3,5,20" adds 5. Text
                // with fewer than two commas adds nothing. Without any comma, second + 1 wraps
                // round to 0, and the next line then skips the entry.
                auto second = text.find(',');
                auto third = text.find(',', second + 1);
                if (second == std::string::npos || third == std::string::npos) continue;
                caps += std::max(std::atoi(text.substr(second + 1, third - second - 1).c_str()), 1);
            }
        if (caps < most) LevelFault(level, "function caps " + std::to_string(caps) + " below " + std::to_string(most));
    }

    // Each kind's pool can give the most pieces drawn from it: any repeatable record does, else one per record.
    void CheckPools(const TreasureHuntLevelConfig& level, const std::vector<TreasureHuntRewardPieceConfig>& rewards) {
        auto max = [](const std::vector<int>& v) { return v.empty() ? 0 : *std::max_element(v.begin(), v.end()); };
        int rMax = max(level.rewardPieceRange);
        int sMax = max(level.snowSculptureRewardRange);
        int mMax = max(level.materialRewardRange);
        int cMax = 0;
        // Coins fill what sculptures and materials leave, so the whole reward count is their upper
        // bound.
        for (int r : level.rewardPieceRange) cMax = std::max(cMax, r);
        using Type = TreasureHuntRewardPieceTypeEnum;
        // Materials are drawn only while a reward is left to hand out, so a level whose largest
        // reward count is 0 needs none, whatever its material range says.
        std::map<Type, int> need{{Type::SnowSculpture, sMax}, {Type::Material, rMax >= 1 ? mMax : 0}, {Type::Coin, cMax}};
        for (const auto& [type, count] : need) {
            if (count <= 0) continue;
            int records = 0;
            bool repeats = false;
            for (const auto& row : rewards)
                if (row.levelId == level.id && row.rewardType == type) {
                    ++records;
                    repeats = repeats || row.canRepeat;
                }
            // A repeatable row stays in the pool after a draw and can serve any count. Otherwise
            // each row serves once: two rows for a need of 3 are reported, while a single
            // repeatable one passes.
            if (!repeats && records < count)
                LevelFault(level, "reward pool of type " + std::to_string(static_cast<int>(type)) + " holds " +
                                      std::to_string(records) + " for " + std::to_string(count));
        }
    }

    // Every bomb finds a cell, whatever the draws: tried over fixed seeds.
    void CheckBombs(const TreasureHuntLevelConfig& level) {
        const int n = level.checkerBoardSize;
        // At least bombPieceNum entries keep the next loop in range even when there are more bombs
        // than cells. The entries left at their default type fill the rest of the board, so
        // SortChess does not fail for want of pieces.
        std::vector<TreasureHuntPieceDto> pieces(static_cast<size_t>(std::max(n * n, level.bombPieceNum)));
        for (int i = 0; i < level.bombPieceNum; ++i) pieces[static_cast<size_t>(i)].pieceType = TreasureHuntPieceTypeEnum::BombPiece;
        for (uint32_t seed = 1; seed <= 100; ++seed) {
            // Seeding before each trial makes the result repeatable from run to run. InitState is
            // static, so the check leaves the engine's generator in a different state than it
            // found it. The first seed that fails ends the trials with one fault for the level.
            eng::Random::InitState(seed);
            if (!TreasureHuntBoardLayout::SortChess(pieces, n))
                return LevelFault(level, std::to_string(level.bombPieceNum) + " bombs cannot always be placed");
        }
    }

    void CheckTemplate(const Template& t) {
        const std::string address = std::string("WindowPrefab/") + t.key + ".prefab";
        auto text = eng::Files::ReadText(assets_ / address);
        // With exceptions switched off, broken text parses to a discarded value. That value and
        // the null used for a missing file both fail the is_object test, so one message covers
        // both.
        nlohmann::json root = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
        if (!root.is_object()) return Fault(address, "missing or unreadable");
        bool carries = false;
        // value returns a std::string here, so the comparison with t.type is by text and not by
        // pointer.
        for (const auto& c : root.value("components", nlohmann::json::array())) carries = carries || c.value("type", "") == t.type;
        if (!carries) Fault(address, std::string("root carries no ") + t.type);
        CheckRefs(address, root, root);
    }

    // Every child a field names is there (paths from the template's root).
    void CheckRefs(const std::string& address, const nlohmann::json& root, const nlohmann::json& node) {
        // Every field of a component is passed on, its type included; values that hold no ref drop
        // out at the start of CheckRef.
        for (const auto& c : node.value("components", nlohmann::json::array()))
            for (const auto& [field, value] : c.items()) CheckRef(address, root, value, c.value("type", "") + "." + field);
        for (const auto& child : node.value("children", nlohmann::json::array())) CheckRefs(address, root, child);
    }

    void CheckRef(const std::string& address, const nlohmann::json& root, const nlohmann::json& value, const std::string& field) {
        // A list is checked element by element under the same field name, so several faults can
        // carry one name.
        if (value.is_array()) {
            for (const auto& v : value) CheckRef(address, root, v, field);
            return;
        }
        if (!value.is_object() || !value.contains("ref") || !value["ref"].is_string()) return;
        std::string path = value["ref"];
        // Empty paths and those starting with # are accepted without a lookup.
        if (path.empty() || path[0] == '#') return;
        const nlohmann::json* at = &root;
        size_t start = 0;
        // Follows the path one name at a time: "Panel/Icon" looks for Panel among the root's
        // children, then for Icon among Panel's. A name that is not found leaves at null, which
        // ends the loop and causes the fault below. A trailing slash asks for a child with an
        // empty name.
        while (at && start <= path.size()) {
            size_t end = path.find('/', start);
            std::string part = path.substr(start, end == std::string::npos ? std::string::npos : end - start);
            const nlohmann::json* next = nullptr;
            auto children = at->find("children");
            // The search does not stop at the first match, so among siblings of the same name the
            // last one is followed.
            if (children != at->end() && children->is_array())
                for (const auto& child : *children)
                    if (child.is_object() && child.value("name", "") == part) next = &child;
            at = next;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        if (!at) Fault(address, field + " names no child \"" + path + "\"");
    }

    std::filesystem::path assets_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> TreasureHuntContentChecker::Check(const std::filesystem::path& assetsDir) {
    return Checker(assetsDir).Run();
}

}  // namespace game
