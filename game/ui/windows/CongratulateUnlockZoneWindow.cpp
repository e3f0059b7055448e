/*
 * Builds the page shown for an unlocked zone. Init resolves the zone, writes the description and
 * both ticket prices, then has NewCell clone a cell for the zone's buildings and devices that have
 * a config. The cells are counted as they are made, and that count decides at the end whether the
 * list takes touches.
 */
#include "game/ui/windows/CongratulateUnlockZoneWindow.h"

#include "engine/data/TemplateInstantiator.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/rules/GamePlaySettlement.h"
#include "game/ui/GameUI.h"

namespace game {

void CongratulateUnlockZoneWindow::AddEvent() {
    if (eng::Button* b = maskCloseButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

// Compares the height left for the list with the height the rows need. On a screen 1920 high, 1920
// - 760 = 1160 is left: 11 cells need 3 * 250 + 250 = 1000 and fit, while 12 need 4 * 250 + 250 =
// 1250 and do not.
bool CongratulateUnlockZoneWindow::IsContentByItemNum(int num) {
    return GameUI::screenSize.y - OTHER_PART_HEIGHT > (num / ITEM_ROW_NUM) * ITEM_HEIGHT + ITEM_HEIGHT;
}

// Returns null if the prototype, the parent or the component on the copy is missing. Only a
// returned cell is counted, so callers must not count again.
CongratulateUnlockZoneWindowSubItem* CongratulateUnlockZoneWindow::NewCell() {
    CongratulateUnlockZoneWindowSubItem* prototype = deviceOrBuildingItem.Get();
    eng::Transform* father = deviceOrBuildingItemFather.Get();
    if (!prototype || !father) return nullptr;
    eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(prototype->gameObject(), father);
    auto* cell = copy ? copy->GetComponent<CongratulateUnlockZoneWindowSubItem>() : nullptr;
    if (cell) {
        copy->SetActive(true);
        ++cellCount;
    }
    return cell;
}

void CongratulateUnlockZoneWindow::Init(parkObjIdEnum zoneId) {
    _zoneConfig = ZoneConfigMgr::Instance().GetZoneConfigById(zoneId);
    if (!_zoneConfig) {
        LogUtil::LogErr("zone page: no zone " + std::to_string(static_cast<int>(zoneId)));
        Close();
        return;
    }
    if (auto* text = subTitleText.Get()) text->SetText(LocalizationMgr::GetText(_zoneConfig->unlockDesc));
    BigNumber before, after;
    GamePlaySettlement::GetLastTicketPriceAndCurTicketPrice(before, after);
    if (auto* text = beforePriceText.Get()) text->SetText(before.GetShowString());
    if (auto* text = laterPriceText.Get()) text->SetText(after.GetShowString());

    // The prototype is hidden so that it does not appear as an empty cell; NewCell activates the
    // copies itself.
    if (auto* prototype = deviceOrBuildingItem.Get()) prototype->gameObject().SetActive(false);
    for (parkObjIdEnum id : _zoneConfig->containBuilding) {
        const BuildingConfig* building = BuildingConfigMgr::Instance().GetBuildingConfig(id);
        if (!building) continue;
        if (auto* cell = NewCell()) cell->ShowBuilding(building->img, building->name);
    }
    for (parkObjIdEnum id : _zoneConfig->containDevices) {
        const DeviceConfig* device = DeviceConfigMgr::Instance().GetFirstLevelConfigById(id);
        if (!device) continue;
        if (auto* cell = NewCell()) cell->ShowDevice(device->img, device->name);
    }
    // Must come after both loops, when cellCount is final. Ids without a config made no cell and
    // so do not push the list into scrolling.
    const bool scroll = !IsContentByItemNum(cellCount);
    if (auto* image = scrollView.Get()) image->raycastTarget = scroll;
    if (auto* image = viewPort.Get()) image->raycastTarget = scroll;
}

}  // namespace game
