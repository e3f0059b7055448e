/*
 * Plays the unlocking of a zone as a chain of callbacks: the camera moves to the zone, an effect
 * plays there, then a congratulation window opens. The main page is occupied from the start and
 * the screen locked once the camera arrives; OnEffectDone undoes both and frees the camera. The
 * steps share no object, only the zone id, which each callback captures by value.
 */
#include "game/ui/upgrade/ZoneUnlockPresentation.h"

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/effects/EffectMgr.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/GameUI.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"

namespace game {
namespace {

// The main page holds its queued actions while the presentation runs.
eng::GameObject* Occupier() { return GameUI::instance ? &GameUI::instance->gameObject() : nullptr; }

}  // namespace

void ZoneUnlockPresentation::Play(parkObjIdEnum zoneId) {
    // Occupied before the camera starts, so that the page is already held during the flight.
    if (eng::GameObject* occupier = Occupier()) EventMgr::Instance().occupyMainPage.Invoke(occupier);
    IUpgradePark::Get().FocusByParkObjId(zoneId, [zoneId] { OnCameraArrived(zoneId); });
}

void ZoneUnlockPresentation::OnCameraArrived(parkObjIdEnum zoneId) {
    if (GameUI::instance) GameUI::instance->LockFullScreen(5);
    EffectMgr* effects = EffectMgr::instance;
    if (!effects) {
        // Without an effect manager the chain goes straight to its last step, since the page, the
        // screen and the camera would otherwise stay held.
        OnEffectDone(zoneId);
        return;
    }
    effects->PlayZoneUnlockEffect(IUpgradePark::Get().FocusPosition(zoneId), static_cast<int>(zoneId),
                                  EffectCallback::Static("zoneUnlock", [zoneId] { OnEffectDone(zoneId); }));
}

void ZoneUnlockPresentation::OnEffectDone(parkObjIdEnum zoneId) {
    // Names the same object that Play passed when it occupied the page.
    if (eng::GameObject* occupier = Occupier()) EventMgr::Instance().releaseOccupyMainPage.Invoke(occupier);
    if (GameUI::instance) GameUI::instance->UnlockFullScreen();
    IUpgradePark::Get().ResumeCamera();
    const bool inTutorial = TutorialMgr::instance && TutorialMgr::instance->isInHardTutorial;
    // Asked only after the release above. What the return skips is the congratulation window; the
    // effect step is already over.
    if (TutorialDataHandler::Instance().CheckHasNewerTutorialPass() && MainPageOccupyMgr::Instance().IsMainPageOccupy() &&
        inTutorial) {
        LogUtil::Log("UnlockZoneEffect -> 正在新手引导中 跳过区域解锁特效");
        return;
    }
    // Ending here leaves nothing held, because the clean-up has been done before either return.
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<CongratulateUnlockZoneWindow>(
        WindowPrefabKeyEnum::congUnlockZoneWindow, [zoneId](CongratulateUnlockZoneWindow* window) {
            if (window) window->Init(zoneId);
        });
}

}  // namespace game
