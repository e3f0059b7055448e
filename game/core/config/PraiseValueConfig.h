#pragma once
#include <string>

namespace game {

// One praise band: its stars, inclusive range, profit percentage and mailbox factor.
class PraiseValueConfig {
public:
    int starNum = 0;
    int rangeMin = 0;
    int rangeMax = 0;
    float profitPercent = 0;
    std::string name;
    float coefficient = 0;

    template <class V>
    void Reflect(V& v) {
        v("starNum", starNum);
        v("rangeMin", rangeMin);
        v("rangeMax", rangeMax);
        v("profitPercent", profitPercent);
        v("name", name);
        v("coefficient", coefficient);
    }
};

}  // namespace game
