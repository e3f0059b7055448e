#pragma once
#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/core/records/TreasureChestIdEnum.h"

namespace game {

// One level of a treasure chest: the sculptures needed to open it and what it grants.
class TreasureChestConfig {
public:
    TreasureChestIdEnum id = TreasureChestIdEnum::None;
    int level = 0;
    int condition = 0;
    std::vector<BigNumItemData> awards;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("level", level);
        v("condition", condition);
        v("awards", awards);
    }
};

}  // namespace game
