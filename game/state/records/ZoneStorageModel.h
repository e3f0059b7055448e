/*
 * Pairs a zone id with its unlock flag; a default record names no zone, is locked, and reaches a
 * visitor through Reflect.
 */
#pragma once
#include "game/core/util/parkObjIdEnum.h"

namespace game {

class ZoneStorageModel {
public:
    parkObjIdEnum zoneId = parkObjIdEnum::None;
    bool isUnlock = false;

    ZoneStorageModel() = default;
    ZoneStorageModel(parkObjIdEnum zoneId_, bool isUnlock_) : zoneId(zoneId_), isUnlock(isUnlock_) {}

    template <class V>
    void Reflect(V& v) {
        v("zoneId", zoneId);
        v("isUnlock", isUnlock);
    }
};

}  // namespace game
