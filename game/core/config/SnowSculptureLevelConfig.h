#pragma once

namespace game {

// One level of a sculpture: the experience to the next level and its contribution to income.
class SnowSculptureLevelConfig {
public:
    int id = 0;
    int level = 0;
    int upToNextLevelNeedExp = 0;
    float profit = 0;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("level", level);
        v("upToNextLevelNeedExp", upToNextLevelNeedExp);
        v("profit", profit);
    }
};

}  // namespace game
