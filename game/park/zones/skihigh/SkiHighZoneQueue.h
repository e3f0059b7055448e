#pragma once
#include <array>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class ISkiHighGuest;

// The cable-car line. A seat takes the head once it stands idle, and the guest behind it when that one is idle
// too; a second guest still walking stays in line and moves up.
class SkiHighZoneQueue {
public:
    CommonObjLineUpMgr _lineUpMgr;

    void Init(eng::GameObject* container);
    bool TryReceiveGuest(ISkiHighGuest* behaviourCtrl);
    std::optional<std::array<ISkiHighGuest*, 2>> TryReleaseOneGuest();
    bool IsFull() const { return _lineUpMgr.IsFull(); }

private:
    bool HeadIsIdle() const;
};

}  // namespace game
