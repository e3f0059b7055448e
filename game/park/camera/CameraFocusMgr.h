#pragma once
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector.h"
#include "engine/data/JsonField.h"
#include "engine/render/Camera.h"
#include "game/core/util/SceneInstance.h"
#include "game/park/camera/CameraFocusAnimHandler.h"
#include "game/park/camera/FocusItemData.h"
#include "game/park/camera/FocusLevelEnum.h"

namespace game {

// The camera's animated focus moves, by park object id (through the scene's focus tables) or by position. It sits
// on the camera object; a move occupies the main page from its start until its completion.
class CameraFocusMgr : public SceneInstance<CameraFocusMgr> {
public:
    using Action = std::function<void()>;

    std::vector<FocusItemData> focusItemData;
    std::vector<FocusItemData> focusBuildData;
    std::vector<FocusItemData> focusZoneData;
    eng::Ref<eng::Camera> mainCamera;
    float originOrzSize = 0;
    eng::Vector3 originPos;
    bool isCameraMoving = false;
    std::shared_ptr<CameraFocusAnimHandler> cameraFocusAnimHandler;

    void Awake() override;
    void OnDestroy() override;
    // Takes the camera and sets the start size: the smallest on the first start, the largest afterwards.
    void Init();

    void FocusByParkObjId(int parkObjId, Action finished, FocusLevelEnum focusLevelEnum);
    void FocusByPos(eng::Vector3 pos, FocusLevelEnum focusLevel, Action complete,
                    FocusSpeedEnum speed = FocusSpeedEnum::Normal);
    void TransitionOrzSize(float orzSize, Action complete, FocusSpeedEnum speed = FocusSpeedEnum::Normal);
    void FocusForMaterialGatherEntrance(eng::Vector3 pos, FocusLevelEnum levelType, Action complete);
    void ResumeFocusForMaterialGatherEntrance(Action complete);
    void ResumeCamera();
    const FocusItemData* GeFocusItemDataById(int parkObjId) const;
    float GetOrzSizeByLevel(FocusLevelEnum focusLevel) const;
    float GetCurOrzSize() const;
    // Keeps the camera on target every frame from the next one on, until stopped or the target is gone.
    void LockCameraAtSth(eng::GameObject& target);
    void ResumeCameraLocking();
    void BindCameraFocusCompleteEvent(eng::Delegate<> complete);
    void DoFocus(float orzSize, eng::Vector3 targetPos, Action complete, FocusSpeedEnum speed);

    template <class V>
    void Reflect(V& v) {
        v("focusItemData", focusItemData);
        v("focusBuildData", focusBuildData);
        v("focusZoneData", focusZoneData);
    }

private:
    static const FocusItemData* FindTargetItemDataInList(const std::vector<FocusItemData>& list, int parkObjId);

    eng::RoutineHandle cameraLock_;
};

}  // namespace game
