#pragma once
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/SceneInstance.h"
#include "game/guests/paths/PathData.h"

namespace game {

class Guest;
class VendingMachine;

// The park's two vending machines; picks one for a guest whose itinerary holds a drink.
class VendingMachineMgr : public SceneInstance<VendingMachineMgr> {
public:
    eng::Ref<eng::GameObject> go1;
    eng::Ref<eng::GameObject> go2;
    std::vector<eng::Ref<VendingMachine>> machines;

    void Init();
    // A random unlocked machine with room in its store; when every unlocked one is full, the first unlocked;
    // null when none is unlocked (the guest moves on).
    VendingMachine* GetEnableVendingMachine(const void* askingBehaviour = nullptr) const;
    PathData FindPathToVendingMachine(const Guest& guest, const VendingMachine& targetMachine) const;

    template <class V>
    void Reflect(V& v) {
        v("go1", go1);
        v("go2", go2);
    }

private:
    mutable std::vector<VendingMachine*> _keptOpen;  // the pick's list, kept from pick to pick
};

}  // namespace game
