#pragma once
#include "engine/core/Component.h"

namespace game {

// The hint bubble over a tips guest waiting for the player's tap.
class GuestBubbleTipsForUnlock : public eng::Component {
public:
    // Pooled under its template's address (warmed before play); Remove gives it back.
    static constexpr const char* kPoolKey = "Gizmos/GuestBubbleTips.prefab";

    template <class V>
    void Reflect(V&) {}

    void Init() {}
    void Remove();
};

}  // namespace game
