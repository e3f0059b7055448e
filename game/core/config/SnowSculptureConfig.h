#pragma once
#include <string>
#include <vector>

#include "game/core/records/BigNumItemData.h"

namespace game {

// One snow sculpture (also its item id), its rarity, looks and what a surplus copy breaks down into.
class SnowSculptureConfig {
public:
    int id = 0;
    std::string name;
    int star = 0;
    std::string img;
    std::string imgInScene;
    std::vector<BigNumItemData> getItemsAfterResolve;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("name", name);
        v("star", star);
        v("img", img);
        v("imgInScene", imgInScene);
        v("getItemsAfterResolve", getItemsAfterResolve);
    }
};

}  // namespace game
