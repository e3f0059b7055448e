/*
 * Holds one row of the reward piece table and names its fields for a visitor. Its rewardType uses
 * a different enum from that of the clearance rewards.
 */
#pragma once
#include <string>

#include "game/core/config/TreasureHuntRewardPieceTypeEnum.h"

namespace game {

// A reward hidden under a reward piece of a level's boards.
class TreasureHuntRewardPieceConfig {
public:
    int id = 0;
    int levelId = 0;
    TreasureHuntRewardPieceTypeEnum rewardType = TreasureHuntRewardPieceTypeEnum::None;
    int itemId = 0;
    int num = 0;
    int weight = 0;
    std::string img;
    bool canRepeat = false;

    // Passes members by reference, so a visitor can write them as well as read them; fields it
    // leaves untouched keep their defaults.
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
