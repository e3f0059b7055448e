#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/JsonField.h"
#include "engine/data/RefField.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/state/records/GuestHandleResult.h"

namespace game {

class Guest;
class ShoppingShelvesUnit;

// One browse spot of a shelf unit: the node a guest walks to first and where it stands while browsing.
struct ShoppingNodeData {
    static constexpr float kBrowseSeconds = 3;

    eng::Ref<PathFindingNode> readyToHandlePosNode;
    eng::Ref<PathFindingNode> handlingPosNode;
    ShoppingShelvesUnit* Unit = nullptr;
    Guest* _guest = nullptr;

    bool IsFree() const;
    // The spot taken for 3 s (its completion frees it); null when it is not free.
    std::shared_ptr<GuestHandleResult> TryLookAtShelves(Guest* guest);

    template <class V>
    void Reflect(V& v) {
        v("readyToHandlePosNode", readyToHandlePosNode);
        v("handlingPosNode", handlingPosNode);
    }
};

}  // namespace game
