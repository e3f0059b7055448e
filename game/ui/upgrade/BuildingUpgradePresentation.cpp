/*
 * Runs the sequence after an accepted upgrade as a chain of callbacks: Play masks the screen and
 * sends the camera off, OnCameraArrived locks the screen and starts the effects, and OnStarsShown
 * releases the camera, the lock and the mask. The ids are captured by value, because Play has
 * returned by the time a later step may run. Every path through OnCameraArrived has to lead to
 * OnStarsShown.
 */
#include "game/ui/upgrade/BuildingUpgradePresentation.h"

#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/effects/EffectMgr.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/ui/GameUI.h"
#include "game/ui/upgrade/IUpgradePark.h"

namespace game {

void BuildingUpgradePresentation::Play(parkObjIdEnum buildingId, PropertyIdEnum propertyId) {
    if (GameUI::instance) GameUI::instance->ShowFocusMask();
    IUpgradePark::Get().FocusByParkObjId(buildingId,
                                         [buildingId, propertyId] { OnCameraArrived(buildingId, propertyId); });
}

void BuildingUpgradePresentation::OnCameraArrived(parkObjIdEnum buildingId, PropertyIdEnum propertyId) {
    if (GameUI::instance) GameUI::instance->LockFullScreen(5);
    // Read after the upgrade: 0 when the row of stars was just completed and the phase rose.
    const int stars = BuildingDataHandler::Instance().GetBuildingStarNum(buildingId);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::UpgradeBuildingProperty, 1);
    EffectMgr* effects = EffectMgr::instance;
    eng::Transform* root = WindowMgr::instance ? &WindowMgr::instance->transform() : nullptr;
    // With no effect to report its end, the closing step is called directly; otherwise the mask
    // and the lock would not be released here.
    if (!effects || !root) {
        OnStarsShown();
        return;
    }
    // A copy, so lowering y by 2.5 moves only the icon's position and not the window root.
    eng::Vector3 iconAt = root->position();
    iconAt.y -= 2.5f;
    effects->PlayFlyPropertyImageEffect(static_cast<int>(propertyId), iconAt, {});
    effects->PlayBuildingFiveStarEffect({0, 0, 0}, stars, root, 100, false,
                                        EffectCallback::Static(&BuildingUpgradePresentation::OnStarsShown));
}

void BuildingUpgradePresentation::OnStarsShown() {
    IUpgradePark::Get().ResumeCamera();
    if (GameUI::instance) {
        GameUI::instance->UnlockFullScreen();
        GameUI::instance->CloseFocusMask();
    }
    LogUtil::Log("设施升级特效播放完毕");
}

}  // namespace game
