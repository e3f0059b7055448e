/*
 * Shows a guest's wish and leads the player to where it can be fulfilled. Init keeps a copy of the
 * wish, sorts its park object into building, device or zone, and loads the matching config and
 * picture. The same tag later tells OnGoToButton which page to open. Whether the wish has already
 * come true decides the words and which of the two buttons is visible.
 */
#include "game/ui/windows/GuestWishWindow.h"

#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/config/DeviceConfigMgr.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/config/ZoneConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/ui/maintask/UpgradeGoTo.h"

namespace game {

void GuestWishWindow::AddEvent() {
    if (eng::Button* b = goToButton.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &GuestWishWindow::OnGoToButton));
    if (eng::Button* b = okButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

// The delegates are built from the same object and method pairs as in AddEvent so that they match
// the registered ones; change both places together.
void GuestWishWindow::RemoveEvent() {
    if (eng::Button* b = goToButton.Get())
        b->onClick.RemoveListener(eng::Delegate<>::Method(this, &GuestWishWindow::OnGoToButton));
    if (eng::Button* b = okButton.Get())
        b->onClick.RemoveListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
}

void GuestWishWindow::Init(const GameGuestGiveTipsUnlockData* wish) {
    if (!wish) {
        LogUtil::LogErr("gameGuestGiveTipsUnlockData is null");
        Close();
        return;
    }
    _guestTipsConfig = wish->GetGuestTipConfig();
    if (!_guestTipsConfig) {
        LogUtil::LogErr("_gameGuestGiveTipsUnlockData.GetGuestTipConfig() is null");
        Close();
        return;
    }
    // Copied because the button is tapped long after Init returns, when the caller's pointer may
    // no longer be valid. It is set only after the null checks, so an empty optional means that
    // Init gave up early.
    _gameGuestGiveTipsUnlockData = *wish;
    LogUtil::Log("顾客id" + std::to_string(_guestTipsConfig->guestId));
    _guestConfig = GuestConfigMgr::Instance().GetGuestConfigById(_guestTipsConfig->guestId);

    const parkObjIdEnum id = wish->tipsParkObjId;
    const int raw = static_cast<int>(id);
    if (CommonClassExtension::IsBuilding(raw)) {
        _thisTig = Tag::Building;
        _buildingConfig = BuildingConfigMgr::Instance().GetBuildingConfig(id);
        if (_buildingConfig) CommonClassExtension::SetBuildingSpriteAsync(itemImage.Get(), _buildingConfig->img);
    } else if (CommonClassExtension::IsDevice(raw)) {
        _thisTig = Tag::Device;
        // The wish is about the level to be reached next: an unlocked device at level 3 shows the
        // config of level 4, a locked one that of level 1.
        const int level = DeviceDataHandler::Instance().IsDeviceUnlock(id) ? wish->curLevel + 1 : 1;
        _deviceConfig = DeviceConfigMgr::Instance().GetConfigByDeviceIdAndLevel(id, level);
        // A device without a config for that level closes the window, whereas a missing building
        // config only leaves the picture unset.
        if (!_deviceConfig) {
            Close();
            return;
        }
        CommonClassExtension::SetDeviceSpriteAsync(itemImage.Get(), _deviceConfig->img);
    } else {
        // Any id that is neither a building nor a device is handled as a zone.
        _thisTig = Tag::Zone;
        _zoneConfig = ZoneConfigMgr::Instance().GetZoneConfigById(id);
        CommonClassExtension::SetZoneSpriteAsync(itemImage.Get(), raw);
    }
    if (_guestConfig) CommonClassExtension::SetGuestBodySpriteAsync(guestGraphic.Get(), _guestConfig->skin);

    // Exactly one button is meant to show: go-to while the wish is open, OK once it is fulfilled.
    const bool done = wish->HasUnlockedOrUpgraded();
    if (auto* text = descText.Get())
        text->SetText(LocalizationMgr::GetText(done ? _guestTipsConfig->unlockedWord : _guestTipsConfig->notUnlockWord));
    if (eng::Button* b = goToButton.Get()) b->gameObject().SetActive(!done);
    if (eng::Button* b = okButton.Get()) b->gameObject().SetActive(done);
}

void GuestWishWindow::OnGoToButton() {
    // A tap that arrives while the window is already closing must not open a second page.
    if (IsClosing() || !_gameGuestGiveTipsUnlockData) return;
    switch (_thisTig) {
        case Tag::Device:
            // Without a config nothing is opened, but the window still closes below.
            if (_deviceConfig) UpgradeGoTo::DeviceDetail(*_deviceConfig, 0);
            break;
        case Tag::Building:
            if (_buildingConfig) UpgradeGoTo::BuildingDetail(*_buildingConfig, _gameGuestGiveTipsUnlockData->buildingPropertyId);
            break;
        case Tag::Zone:
            UpgradeGoTo::ZonePage(_gameGuestGiveTipsUnlockData->tipsParkObjId);
            break;
    }
    Close();
}

}  // namespace game
