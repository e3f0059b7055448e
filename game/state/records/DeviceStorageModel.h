#pragma once
#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class DeviceStorageModel {
public:
    parkObjIdEnum id = parkObjIdEnum::None;
    bool isUnlock = false;
    int level = 0;
    // Kept at zero: stored coins live in the park record's store entries.
    BigNumber storeCoin;

    DeviceStorageModel() = default;
    DeviceStorageModel(parkObjIdEnum id_, bool isUnlock_, int level_) : id(id_), isUnlock(isUnlock_), level(level_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
        v("level", level);
        v("storeCoin", storeCoin);
    }
};

}  // namespace game
