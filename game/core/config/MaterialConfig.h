#pragma once
#include <string>

#include "game/core/records/BigNumItemData.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

// One material: the gathering zone that produces it, the experience that unlocks it and its production time.
class MaterialConfig {
public:
    int itemId = 0;
    MaterialZoneIdEnum zoneId = MaterialZoneIdEnum::None;
    BigNumItemData unlockNeedExp;
    int productSec = 0;
    std::string img;

    template <class V>
    void Reflect(V& v) {
        v("itemId", itemId);
        v("zoneId", zoneId);
        v("unlockNeedExp", unlockNeedExp);
        v("productSec", productSec);
        v("img", img);
    }
};

}  // namespace game
