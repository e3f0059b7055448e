/*
 * Cross-checks the collection tables and returns readable faults, an empty list meaning that none
 * was found. Each check decodes its tables from the Config folder, compares rows and appends to
 * one shared list, so a single run reports everything instead of stopping at the first fault. An
 * unreadable table counts as empty, which can bring further faults in its wake.
 */
#include "game/features/orders/collections/CollectionsContentChecker.h"

#include <set>
#include <utility>

#include "engine/data/Files.h"
#include "engine/data/Json.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/config/FunctionCardConfig.h"
#include "game/core/config/ItemConfig.h"
#include "game/core/config/SnowSculptureConfig.h"
#include "game/core/config/SnowSculptureLevelConfig.h"
#include "game/core/config/TreasureChestConfig.h"

namespace game {
namespace {

// Both counts are the highest level required, starting from 1; raising one makes the tables need
// the extra rows.
constexpr int kSculptureLevels = 10;
constexpr int kChestLevels = 5;

class Checker {
public:
    explicit Checker(const std::filesystem::path& assets) : assets_(assets) {}

    std::vector<std::string> Run() {
        CheckSculptureLevels();
        CheckChest();
        CheckCards();
        // The list is moved out, so a Checker is meant for a single Run.
        return std::move(faults_);
    }

private:
    void Fault(const std::string& where, const std::string& what) { faults_.push_back(where + ": " + what); }

    template <class Record>
    std::vector<Record> Decode(const std::string& name) {
        // A missing file and text that does not decode end in the same fault. The empty result
        // lets the run go on, but an unreadable item table then makes every card name no item as
        // well.
        auto text = eng::Files::ReadText(assets_ / "Config" / (name + ".json"));
        auto rows = text ? eng::FromJson<std::vector<Record>>(*text) : std::nullopt;
        if (!rows) Fault(name, "missing or unreadable");
        return rows.value_or(std::vector<Record>{});
    }

    // The levels 1..count that no row names, as "3, 7".
    static std::string Missing(const std::set<int>& have, int count) {
        std::string missing;
        // With levels 1, 2 and 4 present and a count of 5, the result is "3, 5"; a full set gives
        // empty text, which callers take as no fault.
        for (int level = 1; level <= count; ++level)
            if (!have.count(level)) missing += (missing.empty() ? "" : ", ") + std::to_string(level);
        return missing;
    }

    void CheckSculptureLevels() {
        auto sculptures = Decode<SnowSculptureConfig>("snow_sculpture_config");
        auto levels = Decode<SnowSculptureLevelConfig>("snow_sculpture_level_config");
        for (const auto& sculpture : sculptures) {
            // The set hides duplicate rows, and levels above the count are not reported: only gaps
            // are looked for.
            std::set<int> have;
            for (const auto& row : levels)
                if (row.id == sculpture.id) have.insert(row.level);
            std::string missing = Missing(have, kSculptureLevels);
            if (!missing.empty())
                Fault("snow_sculpture_level_config",
                      "sculpture " + std::to_string(sculpture.id) + " has no row for level " + missing);
        }
    }

    void CheckChest() {
        std::set<int> have;
        // Rows of other chests are ignored; if this chest has none at all, the fault lists 1, 2,
        // 3, 4, 5.
        for (const auto& row : Decode<TreasureChestConfig>("treasure_chest_config"))
            if (row.id == TreasureChestIdEnum::SnowSculptureTreasure) have.insert(row.level);
        std::string missing = Missing(have, kChestLevels);
        if (!missing.empty()) Fault("treasure_chest_config", "chest 1 has no level " + missing);
    }

    // A kind that gains an effect on use has to be added here, or its cards are reported when they
    // offer the button.
    static bool ActsWhenUsed(FunctionCardTypeId type) {
        return type == FunctionCardTypeId::CoinCard || type == FunctionCardTypeId::GetGuestCard;
    }

    void CheckCards() {
        auto items = Decode<ItemConfig>("item_config");
        for (const auto& card : Decode<FunctionCardConfig>("function_card_config")) {
            const std::string row = "card " + std::to_string(card.itemId);
            // The pointer refers into items, which therefore has to outlive the loop; null means
            // no item has that id.
            const ItemConfig* item =
                ConfigTable::FindFirst(items, [&card](const ItemConfig& row) { return row.id == card.itemId; });
            if (!item)
                Fault("function_card_config", row + " names no item");
            else if (item->mainType != ItemMainType::FunctionCard)
                Fault("function_card_config", row + " names an item of main type " +
                                                  std::to_string(static_cast<int>(item->mainType)) +
                                                  ", not a function card");
            // Tested apart from the item checks above, so one card can yield two faults. The
            // reverse case, an acting kind without the flag, is not reported.
            if (card.isActiveUse && !ActsWhenUsed(card.typeId))
                Fault("function_card_config", row + " of kind " + std::to_string(static_cast<int>(card.typeId)) +
                                                  " has no effect but isActiveUse");
        }
    }

    std::filesystem::path assets_;
    std::vector<std::string> faults_;
};

}  // namespace

std::vector<std::string> CollectionsContentChecker::Check(const std::filesystem::path& assetsDir) {
    return Checker(assetsDir).Run();
}

}  // namespace game
