#pragma once
#include <string>

#include "game/core/util/BigNumber.h"

namespace game {

// The rising coin text: "+" and the amount, and above a multiple of 1.5 a green tag with the multiple.
class CoinTextFormat {
public:
    // tagSize is the rich-text size of the tag ("6.2" in the scene, "36" on a canvas).
    static std::string Text(const BigNumber& amount, float multiple, const std::string& tagSize);
};

}  // namespace game
