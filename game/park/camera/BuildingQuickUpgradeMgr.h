#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"

namespace game {

// Opens a building's quick-upgrade canvas: the screen locked, the canvas copied at the building, a focus move to
// the building, and only when the move has ended the screen unlocked and the canvas's buttons made. One canvas at
// a time: while the one it opened last is still there, another request is refused with an error line.
class BuildingQuickUpgradeMgr {
public:
    static constexpr float kLockSeconds = 5;

    static BuildingQuickUpgradeMgr& Instance() { return eng::SingletonInstance<BuildingQuickUpgradeMgr>(); }
    void Init() {}

    void FocusOnUpdateBuilding(int parkObjIdEnum);
    eng::GameObject* QuickUpdateCanvas() const { return canvas_.Get(); }

private:
    void ShowQuickUpdateCanvas(int parkObjIdEnum);
    static void ShowEffectAfterMoveCanvas(const eng::Ref<eng::GameObject>& canvas);

    eng::Ref<eng::GameObject> canvas_;
};

}  // namespace game
