/*
 * Saves whether one material is unlocked; a default entry is locked and has id 0.
 */
#pragma once

namespace game {

class MaterialStorageModel {
public:
    int id = 0;
    bool isUnlock = false;

    MaterialStorageModel() = default;
    MaterialStorageModel(int id_, bool isUnlock_) : id(id_), isUnlock(isUnlock_) {}

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
    }
};

}  // namespace game
