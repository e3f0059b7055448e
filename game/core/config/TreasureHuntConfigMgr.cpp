/*
 * Decodes the four treasure-hunt tables and serves them whole, by id, or filtered by level and
 * reward type. Init() also turns each level's function-piece texts into typed rules stored on the
 * level row itself. Each table is optional, so an absent one gives null or no list, while a
 * present table without matches gives an empty list. Pointers handed out refer to rows owned by
 * the manager and end with the next Init().
 */
#include "game/core/config/TreasureHuntConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/config/ConfigText.h"
#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// Gives access to the stored table without copying it; null stands for an absent table, while an
// empty one still gives a valid pointer.
template <class Record>
const std::vector<Record>* TableOf(const std::optional<std::vector<Record>>& table) {
    return table ? &*table : nullptr;
}

// The rows of one level and type, in table order; nothing for an absent table.
template <class Record, class Type>
std::optional<std::vector<const Record*>> ByLevelAndType(const std::optional<std::vector<Record>>& table, int levelId,
                                                         Type type) {
    // Absence is passed on, so callers can tell a missing table from one without matching rows.
    if (!table) return std::nullopt;
    std::vector<const Record*> rows;
    for (const Record& row : *table)
        if (row.levelId == levelId && row.rewardType == type) rows.push_back(&row);
    return rows;
}

// Compares the whole text, so "2" gives RemoveOneBomb while "02" and "5" give None. The loop bound
// must grow with the enum, or a new id would be read as None.
TreasureHuntFunctionPieceIdEnum PieceIdOf(const std::string& text) {
    for (int id = 1; id <= 4; ++id)
        if (text == std::to_string(id)) return static_cast<TreasureHuntFunctionPieceIdEnum>(id);
    return TreasureHuntFunctionPieceIdEnum::None;
}

}  // namespace

TreasureHuntConfigMgr& TreasureHuntConfigMgr::Instance() { return eng::SingletonInstance<TreasureHuntConfigMgr>(); }

void TreasureHuntConfigMgr::Init() {
    _treasureHuntLevelConfigs = ConfigTable::Decode<TreasureHuntLevelConfig>(AssetNameEnum::cfgTreasureHuntLevel);
    // Works on the level table in place, so it has to follow the decoding of that table; the other
    // three tables are not needed for it.
    ChangeFunctionPieceRule();
    _treasureHuntFunctionPieceConfigs =
        ConfigTable::Decode<TreasureHuntFunctionPieceConfig>(AssetNameEnum::cfgTreasureHuntFunctionPiece);
    _treasureHuntClearanceRewardConfigs =
        ConfigTable::Decode<TreasureHuntClearanceRewardConfig>(AssetNameEnum::cfgTreasureHuntClearanceReward);
    _treasureHuntRewardPieceConfigs =
        ConfigTable::Decode<TreasureHuntRewardPieceConfig>(AssetNameEnum::cfgTreasureHuntRewardPiece);
}

// The text "2,3,10" becomes a rule for RemoveOneBomb with upper limit 3 and weight 10. One bad
// text is dropped without losing the rest.
std::vector<TreasureHuntFunctionPieceGenerateRule> TreasureHuntConfigMgr::ParseFunctionPieceRules(
    const std::vector<std::string>& texts) {
    std::vector<TreasureHuntFunctionPieceGenerateRule> rules;
    for (const std::string& text : texts) {
        auto parts = ConfigText::Split(text);
        // Guards the indexes 0 to 2 used below; parts beyond the third are ignored.
        if (parts.size() < 3) continue;
        auto upperLimit = ConfigText::ParseInt(parts[1]);
        auto weight = ConfigText::ParseInt(parts[2]);
        // A number that can't be read is tested as absent, so a readable 0 is still accepted.
        if (!upperLimit || !weight) {
            LogUtil::LogWarn("功能棋子规则无法读取: " + text);
            continue;
        }
        // An unknown piece id does not drop the rule; it is kept with the id None.
        rules.push_back({PieceIdOf(parts[0]), *upperLimit, *weight});
    }
    return rules;
}

// Fills functionPieceGenerateRules, which Reflect() leaves out because it is derived and not part
// of the table's own fields.
void TreasureHuntConfigMgr::ChangeFunctionPieceRule() {
    if (!_treasureHuntLevelConfigs) {
        LogUtil::LogErr("关卡配置为空");
        return;
    }
    for (auto& level : *_treasureHuntLevelConfigs) {
        // The rules of such a level stay absent. A level whose texts are all skipped gets an empty
        // list instead, so the two cases remain distinct.
        if (!level.functionPieceRange) {
            LogUtil::LogWarn("功能棋子范围配置为空,关卡id=" + std::to_string(level.id));
            continue;
        }
        level.functionPieceGenerateRules = ParseFunctionPieceRules(*level.functionPieceRange);
    }
}

const std::vector<TreasureHuntLevelConfig>* TreasureHuntConfigMgr::GetAllTreasureHuntLevelConfigs() const {
    return TableOf(_treasureHuntLevelConfigs);
}

const std::vector<TreasureHuntFunctionPieceConfig>* TreasureHuntConfigMgr::GetAllTreasureHuntFunctionPieceConfigs() const {
    return TableOf(_treasureHuntFunctionPieceConfigs);
}

const std::vector<TreasureHuntClearanceRewardConfig>* TreasureHuntConfigMgr::GetAllTreasureHuntClearanceRewardConfigs()
    const {
    return TableOf(_treasureHuntClearanceRewardConfigs);
}

const std::vector<TreasureHuntRewardPieceConfig>* TreasureHuntConfigMgr::GetAllTreasureHuntRewardPieceConfigs() const {
    return TableOf(_treasureHuntRewardPieceConfigs);
}

// Null means either that the table is absent or that no level has this id; the result does not
// tell which.
const TreasureHuntLevelConfig* TreasureHuntConfigMgr::GetTreasureHuntLevelConfigById(int id) const {
    if (!_treasureHuntLevelConfigs) return nullptr;
    return ConfigTable::FindFirst(*_treasureHuntLevelConfigs, [&](const auto& c) { return c.id == id; });
}

const TreasureHuntFunctionPieceConfig* TreasureHuntConfigMgr::GetTreasureHuntFunctionPieceConfigById(
    TreasureHuntFunctionPieceIdEnum id) const {
    // The check must come before the dereference below, as the table is absent until Init()
    // decodes it.
    if (!_treasureHuntFunctionPieceConfigs) return nullptr;
    return ConfigTable::FindFirst(*_treasureHuntFunctionPieceConfigs, [&](const auto& c) { return c.id == id; });
}

std::optional<std::vector<const TreasureHuntClearanceRewardConfig*>>
TreasureHuntConfigMgr::GetTreasureHuntClearanceRewardConfigsByLevelAndType(int levelId,
                                                                          TreasureHuntClearanceRewardTypeEnum type) const {
    return ByLevelAndType(_treasureHuntClearanceRewardConfigs, levelId, type);
}

std::optional<std::vector<const TreasureHuntRewardPieceConfig*>>
TreasureHuntConfigMgr::GetTreasureHuntRewardPieceConfigsByLevelAndType(int levelId,
                                                                      TreasureHuntRewardPieceTypeEnum type) const {
    return ByLevelAndType(_treasureHuntRewardPieceConfigs, levelId, type);
}

}  // namespace game
