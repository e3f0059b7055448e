/*
 * Turns focus requests into a target size and position and plays them through DoFocus, which notes
 * the present size, occupies the main page and starts a CameraFocusAnimHandler. Requests by park
 * object id find their target in one of three tables and are guarded by isCameraMoving, while
 * those by position are not. originOrzSize and originPos carry the earlier view over to the resume
 * methods. The camera lock is a separate routine that follows an object.
 */
#include "game/park/camera/CameraFocusMgr.h"

#include "engine/core/Routines.h"
#include "engine/core/Transform.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/park/scene/ParkObjIdName.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {

void CameraFocusMgr::Awake() {
    SceneInstance::Awake();
    mainCamera = GetComponent<eng::Camera>();
}

void CameraFocusMgr::OnDestroy() {
    // The lock routine is stopped before the base class does its own teardown.
    ResumeCameraLocking();
    SceneInstance::OnDestroy();
}

void CameraFocusMgr::Init() {
    mainCamera = GetComponent<eng::Camera>();
    if (!mainCamera) mainCamera = eng::Camera::main();
    InputTargetCamera* camera = InputTargetCamera::instance;
    if (!mainCamera || !camera) return;
    camera->SetOrzSize(UserDataHandler::Instance().IsFirstLogin() ? camera->minOrzSize : camera->maxOrzSize);
}

float CameraFocusMgr::GetCurOrzSize() const { return mainCamera ? mainCamera->orthographicSize : 0; }

float CameraFocusMgr::GetOrzSizeByLevel(FocusLevelEnum level) const {
    InputTargetCamera* c = InputTargetCamera::instance;
    if (!c) return GetCurOrzSize();
    const int value = static_cast<int>(level);
    // Numbered levels index the table directly: Level3 is 103, so it reads levelOrzSize[3]. The
    // table must therefore hold an entry for every level up to Level10.
    if (value >= static_cast<int>(FocusLevelEnum::Level0) && value <= static_cast<int>(FocusLevelEnum::Level10))
        return c->levelOrzSize[value - static_cast<int>(FocusLevelEnum::Level0)];
    // The names do not tell the size: Middle gives maxOrzSize and VeryBig gives minOrzSize.
    switch (level) {
        case FocusLevelEnum::DoNotChange: return GetCurOrzSize();
        case FocusLevelEnum::Middle: return c->maxOrzSize;
        case FocusLevelEnum::GlacierForest: return c->glacierForestSize;
        case FocusLevelEnum::VeryBig: return c->minOrzSize;
        case FocusLevelEnum::FoodLevel: return c->foodLevelSize;
        case FocusLevelEnum::ShoppingLevel: return c->shoppingLevelSize;
        case FocusLevelEnum::PlayerLevel: return c->playerLevelSize;
        case FocusLevelEnum::SkiLowLevelSize: return c->skiLowLevelSize;
        case FocusLevelEnum::SkiHighLevelSize: return c->skiHighLevelSize;
        // Normal, Big and None end up here, as does a number from the scene data that matches no
        // level.
        default: return c->middleOrzSize;
    }
}

const FocusItemData* CameraFocusMgr::FindTargetItemDataInList(const std::vector<FocusItemData>& list, int parkObjId) {
    // The first matching row wins if an id is listed twice. The result points into the table, so
    // it holds only while the table is unchanged.
    for (const FocusItemData& row : list)
        if (row.parkObjIdEnum == parkObjId) return &row;
    LogUtil::LogErr("FindTargetItemDataInList error, parkObjId:" + parkObjIdName(parkObjId));
    return nullptr;
}

const FocusItemData* CameraFocusMgr::GeFocusItemDataById(int parkObjId) const {
    if (CommonClassExtension::IsZoneId(parkObjId)) return FindTargetItemDataInList(focusZoneData, parkObjId);
    if (CommonClassExtension::IsBuilding(parkObjId)) return FindTargetItemDataInList(focusBuildData, parkObjId);
    if (CommonClassExtension::IsDevice(parkObjId)) return FindTargetItemDataInList(focusItemData, parkObjId);
    // An id of none of the three kinds gives null without the error line that a missing row
    // writes.
    return nullptr;
}

void CameraFocusMgr::FocusByParkObjId(int parkObjId, Action finished, FocusLevelEnum level) {
    LogUtil::Log("聚焦到物体上" + parkObjIdName(parkObjId));
    // A request during a move by id is neither queued nor refused with an error; it skips the
    // lookup and its callback runs at once, as if the move were over.
    const FocusItemData* row = isCameraMoving ? nullptr : GeFocusItemDataById(parkObjId);
    if (!row || !row->obj) {
        if (finished) finished();
        return;
    }
    isCameraMoving = true;
    const eng::Vector3 p = row->obj->transform().position();
    // None means the row's own zoom. Any other level keeps the current size here, whatever size
    // that level stands for elsewhere.
    const float size = level == FocusLevelEnum::None ? GetOrzSizeByLevel(row->orzSizeLevel) : GetCurOrzSize();
    DoFocus(size, {p.x + row->offset.x, p.y + row->offset.y, InputTargetCamera::kCameraZ},
            [this, finished = std::move(finished)] {
                LogUtil::Log("移动结束");
                if (finished) finished();
                // Cleared only after the callback, so another FocusByParkObjId made inside it does
                // not move the camera and just runs its own callback.
                isCameraMoving = false;
            },
            FocusSpeedEnum::Normal);
}

void CameraFocusMgr::FocusByPos(eng::Vector3 pos, FocusLevelEnum focusLevel, Action complete, FocusSpeedEnum speed) {
    DoFocus(GetOrzSizeByLevel(focusLevel), pos, [complete = std::move(complete)] {
        LogUtil::Log("移动结束");
        if (complete) complete();
    }, speed);
}

void CameraFocusMgr::TransitionOrzSize(float orzSize, Action complete, FocusSpeedEnum speed) {
    // The camera's own position is the target, so this goes through the same move as the others
    // with the size as the main change.
    DoFocus(orzSize, transform().position(), [complete = std::move(complete)] {
        LogUtil::Log("移动结束");
        if (complete) complete();
    }, speed);
}

void CameraFocusMgr::FocusForMaterialGatherEntrance(eng::Vector3 pos, FocusLevelEnum levelType, Action complete) {
    // Saved before the move starts; ResumeFocusForMaterialGatherEntrance returns to this point.
    originPos = transform().position();
    const float size = GetOrzSizeByLevel(levelType);
    // The target lies half a size below the given point, which places that point higher in the
    // view: with y 10 and size 6 the target y is 7.
    DoFocus(size, {pos.x, pos.y - 0.5f * size, 0}, std::move(complete), FocusSpeedEnum::Normal);
}

void CameraFocusMgr::ResumeFocusForMaterialGatherEntrance(Action complete) {
    // originOrzSize is passed by value, so the move still gets the old size although DoFocus
    // overwrites the member at once.
    DoFocus(originOrzSize, originPos, std::move(complete), FocusSpeedEnum::Normal);
}

void CameraFocusMgr::ResumeCamera() {
    // Goes around DoFocus, so the main page is not occupied and originOrzSize keeps its value; the
    // position is not restored.
    cameraFocusAnimHandler = CameraFocusAnimHandler::Resize(*this, originOrzSize, [this] {
        cameraFocusAnimHandler = nullptr;
    }, FocusSpeedEnum::Normal);
}

void CameraFocusMgr::DoFocus(float orzSize, eng::Vector3 targetPos, Action complete, FocusSpeedEnum speed) {
    // Must come before the move changes the size, as the resume methods zoom back to this value.
    originOrzSize = GetCurOrzSize();
    EventMgr::Instance().occupyMainPage.Invoke(&gameObject());
    cameraFocusAnimHandler = CameraFocusAnimHandler::Move(*this, orzSize, targetPos, [this, complete = std::move(complete)] {
        EventMgr::Instance().releaseOccupyMainPage.Invoke(&gameObject());
        // The page is released and the handler dropped before the callback, because the callback
        // may start the next move. Done afterwards, these lines would release that move's page and
        // clear its handler.
        cameraFocusAnimHandler = nullptr;
        if (complete) complete();
    }, speed);
}

void CameraFocusMgr::BindCameraFocusCompleteEvent(eng::Delegate<> complete) {
    if (!cameraFocusAnimHandler) {
        LogUtil::LogWarn("cur no focus");
        return;
    }
    // Binds to the running move alone, so it has to be called after the move has started and again
    // for each new one.
    cameraFocusAnimHandler->completeEvent.Add(std::move(complete));
}

void CameraFocusMgr::LockCameraAtSth(eng::GameObject& target) {
    // Ends an earlier lock first, so that two routines never pull the camera to different targets.
    ResumeCameraLocking();
    // The routine keeps a reference it can test each frame, since the target may be destroyed
    // while the lock runs.
    cameraLock_ = StartRoutine([ref = eng::Ref<eng::GameObject>(&target)](int step) {
        if (step == 0) return eng::Wait::NextFrame();
        // A lock on a target that is gone ends instead of failing every frame.
        if (!ref || !InputTargetCamera::instance) return eng::Wait::Done();
        InputTargetCamera::instance->SetPos(ref->transform().position());
        return eng::Wait::NextFrame();
    });
}

void CameraFocusMgr::ResumeCameraLocking() {
    if (cameraLock_) eng::Routines::Stop(cameraLock_);
    // The handle is cleared so that a repeated call finds nothing to stop.
    cameraLock_ = {};
}

}  // namespace game
