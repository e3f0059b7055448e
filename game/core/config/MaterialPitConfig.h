#pragma once
#include <string>
#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

// One gathering pit and the experience and coins that unlock it.
class MaterialPitConfig {
public:
    int id = 0;
    MaterialZoneIdEnum zoneId = MaterialZoneIdEnum::None;
    BigNumItemData unlockNeedExp;
    BigNumItemData unlockNeedCoin;
    std::vector<std::string> img;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("zoneId", zoneId);
        v("unlockNeedExp", unlockNeedExp);
        v("unlockNeedCoin", unlockNeedCoin);
        v("img", img);
    }
};

}  // namespace game
