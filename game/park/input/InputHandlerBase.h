#pragma once
#include "engine/core/Component.h"

namespace game {

// A touch handler's two locks: camera moves (drags and pinches) and taps.
class InputHandlerBase : public eng::Component {
public:
    void SetCameraLockingMove(bool cameraLocking) { _isCameraLockingMove = cameraLocking; }
    void SetCameraLockingClick(bool cameraLockingClick) { _isCameraLockingClick = cameraLockingClick; }
    bool IsCameraLockingMove() const { return _isCameraLockingMove; }
    bool IsCameraLockingClick() const { return _isCameraLockingClick; }

protected:
    bool _isCameraLockingMove = false;
    bool _isCameraLockingClick = false;
};

}  // namespace game
