/*
 * Keeps a chest id with its level and an opened flag, and passes all three by name to a visitor.
 */
#pragma once
#include "game/core/records/TreasureChestIdEnum.h"

namespace game {

class TreasureChestStorageModel {
public:
    TreasureChestIdEnum chestId = TreasureChestIdEnum::None;
    int level = 1;
    bool isOpenedLastChest = false;

    TreasureChestStorageModel() = default;
    // The flag is not a parameter and starts false.
    TreasureChestStorageModel(TreasureChestIdEnum chestId_, int level_) : chestId(chestId_), level(level_) {}

    template <class V>
    void Reflect(V& v) {
        v("chestId", chestId);
        v("level", level);
        v("isOpenedLastChest", isOpenedLastChest);
    }
};

}  // namespace game
