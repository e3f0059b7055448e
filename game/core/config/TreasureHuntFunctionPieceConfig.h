#pragma once
#include <string>

#include "game/core/config/TreasureHuntFunctionPieceIdEnum.h"

namespace game {

// A kind of function piece and its look.
class TreasureHuntFunctionPieceConfig {
public:
    TreasureHuntFunctionPieceIdEnum id = TreasureHuntFunctionPieceIdEnum::None;
    std::string name;
    std::string img;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("name", name);
        v("img", img);
    }
};

}  // namespace game
