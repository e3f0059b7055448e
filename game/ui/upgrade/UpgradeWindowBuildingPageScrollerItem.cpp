/*
 * Fills one building row of the upgrade window and opens that building's detail window on a tap.
 * Init stores the config and the owning window, looks up the building's saved record and shows
 * either the unlocked or the locked part. The tap handler reads the stored config and window
 * again, so Init has to run before the button can do anything.
 */
#include "game/ui/upgrade/UpgradeWindowBuildingPageScrollerItem.h"

#include "game/core/config/BuildingConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/records/BuildingDTO.h"
#include "game/ui/upgrade/UpgradeOpeners.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void UpgradeWindowBuildingPageScrollerItem::Init(const BuildingConfig& buildingConfig, WindowBase* window) {
    _buildingConfig = &buildingConfig;
    _window = eng::Ref<WindowBase>(window);
    // A building without a record counts as locked, the same as one whose record says so.
    _buildingDTO = BuildingDataHandler::Instance().GetBuildingData(buildingConfig.buildingId);
    const bool unlocked = _buildingDTO && _buildingDTO->IsUnlock();
    upgrade_ui::Show(unlockPart, unlocked);
    upgrade_ui::Show(canNotUnlockPart, !unlocked);
    // A locked row leaves its texts and picture untouched, yet its button is still bound below and
    // opens the detail window too.
    if (unlocked) {
        upgrade_ui::SetText(buildingItemNameText, LocalizationMgr::GetText(buildingConfig.name));
        upgrade_ui::SetText(buildingItemDescText, LocalizationMgr::GetText(buildingConfig.desc));
        CommonClassExtension::SetBuildingSpriteAsync(buildingItemImage.Get(), buildingConfig.img);
    }
    if (eng::Button* b = buildingDetailButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &UpgradeWindowBuildingPageScrollerItem::OnDetailButton));
}

void UpgradeWindowBuildingPageScrollerItem::OnDetailButton() {
    const WindowBase* window = _window.Get();
    // A tap that lands while the window is closing, or after it has gone, must not open another
    // window on top.
    if (!_buildingConfig || !window || window->IsClosing()) return;
    UpgradeOpeners::OpenBuildingDetail(_buildingConfig->buildingId, WindowBottom::Window, nullptr);
}

}  // namespace game
