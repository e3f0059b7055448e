#pragma once
#include "engine/core/Component.h"

namespace game {

// The hint bubble over a tips guest waiting for the player's tap.
class GuestBubbleTipsForUnlock : public eng::Component {
public:
    template <class V>
    void Reflect(V&) {}

    void Init() {}
    void Remove();
};

}  // namespace game
