#pragma once
#include "game/core/util/BigNumber.h"

namespace game {

// Coins waiting at one park object for the player's tap.
class StoreCoinStorage {
public:
    int id = 0;
    BigNumber storeNum;

    StoreCoinStorage() = default;
    explicit StoreCoinStorage(int id_) : id(id_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("storeNum", storeNum);
    }
};

}  // namespace game
