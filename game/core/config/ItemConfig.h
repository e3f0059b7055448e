#pragma once
#include <string>

#include "game/core/config/ItemMainType.h"

namespace game {

// One item: coins, experience, a material, a function card, a sculpture or a display-only coin card.
class ItemConfig {
public:
    int id = 0;
    std::string name;
    std::string img;
    std::string desc;
    ItemMainType mainType = ItemMainType::None;
    // For function cards the card family (FuncCardSubType).
    int subType = 0;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("name", name);
        v("img", img);
        v("desc", desc);
        v("mainType", mainType);
        v("subType", subType);
    }
};

}  // namespace game
