#pragma once
#include <string>
#include <vector>

#include "game/core/records/BigNumItemData.h"

namespace game {

// One offer of the bidding merchant: its length, reward (minutes of park income) and draw weight.
class BiddingConfig {
public:
    int id = 0;
    int type = 0;
    std::string name;
    // Hours.
    float duration = 0;
    std::vector<BigNumItemData> rewards;
    std::string desc;
    float weight = 0;
    float typeWeight = 0;
    std::string img;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("type", type);
        v("name", name);
        v("duration", duration);
        v("rewards", rewards);
        v("desc", desc);
        v("weight", weight);
        v("typeWeight", typeWeight);
        v("img", img);
    }

    int GetWeight() const { return static_cast<int>(weight); }
};

}  // namespace game
