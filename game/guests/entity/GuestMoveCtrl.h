#pragma once
#include <memory>
#include <vector>

#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"
#include "game/guests/paths/PathData.h"

namespace game {

class Guest;
class GuestSnowWalkCtrl;

// Walks one guest with tweens: straight to a point or along a path, turning at the waypoints, keeping its draw
// order and culling cell current on every step, three times as fast in a hot sell. A guest on snow walks with
// the snow gait instead.
class GuestMoveCtrl : public std::enable_shared_from_this<GuestMoveCtrl> {
public:
    using Action = eng::SmallFunction<void()>;

    // Written directly by the first tutorial; world units per second.
    float _speed;
    float moveDuration = 0;
    eng::Vector3 targetPos;

    explicit GuestMoveCtrl(Guest* guest);

    void Move(eng::Vector3 pos, Action complete);
    void Move(const PathData& path, Action complete, Action stepComplete);
    // Kills the walk (and a snow step) without completion.
    void Stop();
    void PlayWalkAnim();
    static float GetTweenTimeScale();
    void OnHotSellStateChange();
    void SetMoveSpeed(float speed) { _speed = speed; }
    float GetMoveSpeed() const { return _speed; }
    const std::shared_ptr<eng::Tween>& tweener() const { return _tweener; }

private:
    GuestSnowWalkCtrl& SnowWalk();
    void OnWalkUpdate();
    void OnWaypoint(const Action& stepComplete);
    void Keep(std::shared_ptr<eng::Tween> tween, Action complete);

    Guest* _guest;
    std::shared_ptr<eng::Tween> _tweener;
    std::shared_ptr<GuestSnowWalkCtrl> _snowWalkCtrl;
    std::vector<eng::Vector3> _walkPoints;
    size_t _pointCounter = 0;
};

}  // namespace game
