#pragma once
#include <string>
#include <vector>

#include "game/core/records/BigNumItemData.h"
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

// One gathering zone: its name, the experience that unlocks it and the templates of its site.
class MaterialZoneConfig {
public:
    MaterialZoneIdEnum id = MaterialZoneIdEnum::None;
    std::string name;
    BigNumItemData unlockNeedExp;
    // Locked site, unlocked site with nothing to collect, site with materials waiting.
    std::vector<std::string> bottomImg;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("name", name);
        v("unlockNeedExp", unlockNeedExp);
        v("bottomImg", bottomImg);
    }
};

}  // namespace game
