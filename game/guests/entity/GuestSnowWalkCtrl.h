#pragma once
#include <memory>
#include <vector>

#include "engine/core/SmallFunction.h"
#include "engine/core/Vector.h"
#include "engine/tween/Tween.h"

namespace game {

class Guest;
class PathData;

// The pole-pushing gait of a guest on snow: each leg is cut into steps of at most two units, and each step is
// one "skiing1" cycle whose two custom events push the guest 0.2 and 0.8 of the step.
class GuestSnowWalkCtrl : public std::enable_shared_from_this<GuestSnowWalkCtrl> {
public:
    using Action = eng::SmallFunction<void()>;
    static constexpr float ONE_STEP_DISTANCE = 2.0f;

    explicit GuestSnowWalkCtrl(Guest* guest);

    void MoveOnSnow(eng::Vector3 pos, Action complete);
    void MoveOnSnow(const PathData& path, Action complete);
    void Stop();
    // Steps of a leg of this length.
    static int StepsFor(float distance);

private:
    void MoveLeg(eng::Vector3 start, eng::Vector3 end, Action legComplete);
    void NextLeg();
    void Step();
    // The first push covers 0.2 of the step, the second the remaining 0.8: each ends `reach` of the step from
    // where the step began.
    void Push(float reach, float duration, bool easeIn);
    void OnStepComplete();
    void Finish();

    Guest* _guest;
    std::shared_ptr<eng::Tween> _tweener;
    int _moveCount = 0;
    eng::Vector3 _moveOneStepVector;
    eng::Vector3 _stepStart;
    size_t _pathCount = 0;
    std::vector<eng::Vector3> _path;
    Action _allMoveComplete;
    Action _moveOnSnowPointComplete;
    int _walk = 0;
};

}  // namespace game
