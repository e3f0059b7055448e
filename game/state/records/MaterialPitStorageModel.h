/*
 * Saves what one material pit is doing: its state, the item it works on and when that work began.
 */
#pragma once
#include <cstdint>

#include "game/state/records/MaterialPitStateEnum.h"

namespace game {

class MaterialPitStorageModel {
public:
    int id = 0;
    // A default pit is locked, with item id and start time both 0.
    MaterialPitStateEnum state = MaterialPitStateEnum::Locked;
    int materialItemId = 0;
    int64_t startWorkingTime = 0;

    MaterialPitStorageModel() = default;
    MaterialPitStorageModel(int id_, MaterialPitStateEnum state_, int materialItemId_, int64_t startWorkingTime_)
        : id(id_), state(state_), materialItemId(materialItemId_), startWorkingTime(startWorkingTime_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("state", state);
        v("materialItemId", materialItemId);
        v("startWorkingTime", startWorkingTime);
    }
};

}  // namespace game
