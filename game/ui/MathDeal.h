#pragma once
#include <string>

namespace game {

// Number texts of the interface.
class MathDeal {
public:
    // The nearest whole number, a half going to the even neighbour.
    static std::string MathRoundToString(float f);
    // The whole number when f is whole within 0.000001, else f's own text.
    static std::string HideZeroToString(float f);
};

}  // namespace game
