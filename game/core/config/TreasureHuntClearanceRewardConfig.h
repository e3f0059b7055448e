/*
 * Holds one row of the clearance reward table and names its fields for a visitor.
 * TreasureHuntConfigMgr selects rows by levelId and rewardType.
 */
#pragma once
#include <string>

#include "game/core/config/TreasureHuntClearanceRewardTypeEnum.h"

namespace game {

// A reward for clearing a level.
class TreasureHuntClearanceRewardConfig {
public:
    int id = 0;
    int levelId = 0;
    TreasureHuntClearanceRewardTypeEnum rewardType = TreasureHuntClearanceRewardTypeEnum::None;
    int itemId = 0;
    int num = 0;
    int weight = 0;
    std::string img;
    bool canRepeat = false;

    // Each string is the key paired with its member; a new field must be added here too, or the
    // visitor never sees it.
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("levelId", levelId);
        v("rewardType", rewardType);
        v("itemId", itemId);
        v("num", num);
        v("weight", weight);
        v("img", img);
        v("canRepeat", canRepeat);
    }

    int GetWeight() const { return weight; }
};

}  // namespace game
