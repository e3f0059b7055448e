/*
 * Moves the camera to a target size and position in small steps, one routine for each. Move and
 * Resize create the handler, fix the targets and start the steppers, which share the handler and
 * clear their running flags as they end. OnStepperEnd lets the last one through to the completion.
 * The routines and the final callback hold the handler by shared pointer, so it outlives its
 * creator's reference.
 */
#include "game/park/camera/CameraFocusAnimHandler.h"

#include <cmath>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Transform.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/camera/InputTargetCamera.h"

namespace game {
namespace {

void LogPoint(eng::Vector3 p) {
    LogUtil::Log(std::to_string(p.x) + " " + std::to_string(p.y) + " " + std::to_string(p.z));
}

// Depth is left out, since the steps change just x and y.
float PlaneDistance(eng::Vector3 a, eng::Vector3 b) { return eng::Vector2::Distance({a.x, a.y}, {b.x, b.y}); }

}  // namespace

std::shared_ptr<CameraFocusAnimHandler> CameraFocusAnimHandler::Move(eng::Component& host, float orzSize,
                                                                     eng::Vector3 pos, std::function<void()> complete,
                                                                     FocusSpeedEnum speed) {
    auto handler = std::make_shared<CameraFocusAnimHandler>();
    handler->complete = std::move(complete);
    handler->targetOrzSize = orzSize;
    InputTargetCamera* camera = InputTargetCamera::instance;
    LogPoint(pos);
    // The final camera position depends on the size at the end of the zoom, so it is worked out
    // from orzSize and not from the current size.
    handler->targetPos = camera ? camera->GetCameraFinalPosByWorldPos(pos, orzSize) : pos;
    LogPoint(handler->targetPos);
    const int steps = GetFocusTimeEnum(speed);
    handler->StartSizeStepper(host, steps);
    handler->StartPosStepper(host, steps, pos);
    return handler;
}

std::shared_ptr<CameraFocusAnimHandler> CameraFocusAnimHandler::Resize(eng::Component& host, float orzSize,
                                                                       std::function<void()> complete,
                                                                       FocusSpeedEnum speed) {
    auto handler = std::make_shared<CameraFocusAnimHandler>();
    handler->complete = std::move(complete);
    handler->targetOrzSize = orzSize;
    handler->StartSizeStepper(host, GetFocusTimeEnum(speed));
    return handler;
}

void CameraFocusAnimHandler::StartSizeStepper(eng::Component& host, int steps) {
    InputTargetCamera* camera = InputTargetCamera::instance;
    if (!camera) return;
    // The step is signed: going from size 10 to 7 in 15 steps gives -0.2 a frame, and zooming the
    // other way gives a positive step.
    orzSizeStepValue = (targetOrzSize - camera->GetOrzSize()) / static_cast<float>(steps);
    sizeRunning_ = true;
    // Holds what the last ScaleCamera call returned. It starts at 0, so a usual target is not
    // taken as reached before the first step, even if the camera already has that size.
    auto remembered = std::make_shared<float>(0.0f);
    sizeStepper_ = host.StartRoutine([self = shared_from_this(), remembered](int step) {
        InputTargetCamera* cam = InputTargetCamera::instance;
        // A size outside the zoom range is never reached: the stepper gives up rather than hold the page.
        if (!cam || std::fabs(*remembered - self->targetOrzSize) < kSizeReached || step >= kMaxSteps) {
            self->sizeRunning_ = false;
            self->OnStepperEnd();
            return eng::Wait::Done();
        }
        *remembered = cam->ScaleCamera(self->orzSizeStepValue);
        return eng::Wait::NextFrame();
    });
}

void CameraFocusAnimHandler::StartPosStepper(eng::Component& host, int steps, eng::Vector3 requested) {
    InputTargetCamera* camera = InputTargetCamera::instance;
    if (!camera) return;
    // The step length is measured to the requested point while the steps head for targetPos, so
    // the move can take more or fewer frames than steps.
    moveStepValue = PlaneDistance(camera->transform().position(), requested) / static_cast<float>(steps);
    posRunning_ = true;
    posStepper_ = host.StartRoutine([self = shared_from_this()](int step) {
        InputTargetCamera* cam = InputTargetCamera::instance;
        const eng::Vector3 at = cam ? cam->transform().position() : self->targetPos;
        const float left = PlaneDistance(at, self->targetPos);
        // Being within kPosReached counts as arrived, and the camera stays where it is without a
        // last jump onto the target.
        if (!cam || step >= kMaxSteps || left <= kPosReached) {
            self->posRunning_ = false;
            self->OnStepperEnd();
            return eng::Wait::Done();
        }
        // The fraction of the remaining way that makes one step: with 3 left and a step of 0.5 it
        // is 1/6, which moves 0.5. With 0.4 left it is 1, so the camera lands on the target
        // instead of passing it.
        const float t = left <= self->moveStepValue ? 1.0f : self->moveStepValue / left;
        cam->SetPos({at.x + (self->targetPos.x - at.x) * t, at.y + (self->targetPos.y - at.y) * t, at.z});
        return eng::Wait::NextFrame();
    });
}

void CameraFocusAnimHandler::OnStepperEnd() {
    // The first stepper to end stops here while the other runs. In a Resize posRunning_ was never
    // set, so the size stepper alone is enough.
    if (sizeRunning_ || posRunning_) return;
    auto finish = [self = shared_from_this()] {
        // Listeners bound to the event run before the move's own completion, which may drop the
        // owner's reference to this handler.
        self->completeEvent.Invoke();
        if (self->complete) self->complete();
    };
    if (TimeMgr::instance)
        TimeMgr::instance->NextFrameDo(finish);
    else
        finish();
}

}  // namespace game
