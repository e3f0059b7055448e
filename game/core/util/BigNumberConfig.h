#pragma once
#include <string>
#include <vector>

namespace game {

// Display tables of amounts, built once on first use: digit-count bounds, the power of each unit and its suffix.
class BigNumberConfig {
public:
    static constexpr double NOT_SHOW_DIGIT_MAX_NUM = 10000;
    static constexpr double NUM_PRECISION = 1000;
    static constexpr int NUM_OF_DIGIT_DIFF = 3;
    static constexpr int ALPHA_NUM = 26;
    static constexpr int MAX_NUM = 57;

    // Entry i: 4 + 3 * i, the exclusive upper bound of the digit count shown with unit i.
    static const std::vector<int>& NumOfDigitList();
    // 1, 1, then 1000 to the power 1 .. 55.
    static const std::vector<double>& PowerList();
    // "", "k", "m", "b", "t", "A".."Z", "AA", "BB".."ZZ".
    static const std::vector<std::string>& ShowSuffixList();
};

}  // namespace game
