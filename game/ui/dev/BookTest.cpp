/*
 * Builds a list of candidate items, draws one at random and passes it through the item handler.
 */
#include "game/ui/dev/BookTest.h"

#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/core/util/RandomUtil.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

void BookTest::Act() {
    std::vector<BigNumItemData> items;
    // Both ends count: 8 + 5 + 3 = 16 ids, with an amount of ten each.
    for (auto [first, last] : {std::pair{53100, 53107}, std::pair{53200, 53204}, std::pair{53300, 53302}})
        for (int id = first; id <= last; ++id) items.emplace_back(id, BigNumber(10));
    const std::optional<BigNumItemData> picked = RandomUtil::RandomInList(items);
    if (!picked) return;
    // The gain comes first so that the use has something to spend.
    ItemDataHandler::Instance().GainItem(*picked);
    ItemDataHandler::Instance().UseItem(*picked);
}

}  // namespace game
