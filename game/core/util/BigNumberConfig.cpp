/*
 * Builds the three tables that turn a large amount into a short number with a unit. They are read
 * with the same unit index, so they must stay equally long: 5 short suffixes and two runs of 26
 * letters make the 57 of MAX_NUM.
 */
#include "game/core/util/BigNumberConfig.h"

namespace game {

const std::vector<int>& BigNumberConfig::NumOfDigitList() {
    static const std::vector<int> list = [] {
        std::vector<int> l;
        for (int i = 0; i < MAX_NUM; ++i) l.push_back(NUM_OF_DIGIT_DIFF + 1 + NUM_OF_DIGIT_DIFF * i);
        return l;
    }();
    return list;
}

const std::vector<double>& BigNumberConfig::PowerList() {
    static const std::vector<double> list = [] {
        // Two entries of 1, because GetShowString divides by NUM_PRECISION once more: k divides by
        // 1 * 1000, m by 1000 * 1000.
        std::vector<double> l{1, 1};
        double power = 1;
        while (static_cast<int>(l.size()) < MAX_NUM) {
            power *= NUM_PRECISION;
            l.push_back(power);
        }
        return l;
    }();
    return list;
}

const std::vector<std::string>& BigNumberConfig::ShowSuffixList() {
    static const std::vector<std::string> list = [] {
        std::vector<std::string> l{"", "k", "m", "b", "t"};
        for (int i = 0; i < ALPHA_NUM; ++i) l.push_back(std::string(1, static_cast<char>('A' + i)));
        for (int i = 0; i < ALPHA_NUM; ++i) l.push_back(std::string(2, static_cast<char>('A' + i)));
        return l;
    }();
    return list;
}

}  // namespace game
