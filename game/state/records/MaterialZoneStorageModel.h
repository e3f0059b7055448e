/*
 * Saves the unlock flag of one material zone, which is identified by an enum and not a plain
 * number; a default entry is None and locked.
 */
#pragma once
#include "game/core/records/MaterialZoneIdEnum.h"

namespace game {

class MaterialZoneStorageModel {
public:
    MaterialZoneIdEnum id = MaterialZoneIdEnum::None;
    bool isUnlock = false;

    MaterialZoneStorageModel() = default;
    MaterialZoneStorageModel(MaterialZoneIdEnum id_, bool isUnlock_) : id(id_), isUnlock(isUnlock_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
    }
};

}  // namespace game
