/*
 * Chooses the picture of one machine from its unlock state and configuration, and passes questions
 * about stored money to its coin handler. CurrentImg makes the choice for both the plain display
 * at start and the swap in ChangeImgAction. Init must settle the unlock state before the first
 * display, or an owned machine would show the locked picture.
 */
#include "game/park/zones/vending/VendingMachine.h"

#include "game/core/util/LogUtil.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/state/handlers/DeviceDataHandler.h"

namespace game {

void VendingMachine::Init() {
    // A renderer assigned in the scene takes priority; otherwise the one on this object is used.
    if (!machineSprite) machineSprite = GetComponent<eng::SpriteRenderer>();
    if (auto* bubble = deviceStoreCoinPropertyHandler.Get()) bubble->Init(this, machineDeviceId);
    InitUnlock(true);
    UpdateDisplay();
    changeDeviceImgAction = [this] { ChangeImgAction(); };
}

void VendingMachine::InitUnlock(bool) {
    // The flag only goes from locked to unlocked; once set, the saved data is not asked again.
    if (!isUnlocked) isUnlocked = DeviceDataHandler::Instance().IsDeviceUnlock(machineDeviceId);
}

bool VendingMachine::IsFullMoney() const {
    const DeviceStoreCoinPropertyHandler* bubble = deviceStoreCoinPropertyHandler.Get();
    // Without a coin handler the machine never counts as full.
    return bubble && bubble->IsFullMoney();
}

std::string VendingMachine::CurrentImg() {
    const auto dto = GetDTO();
    // An empty name means there is nothing to show, and both callers then leave the current sprite
    // alone.
    if (!dto || !dto->deviceConfig) return {};
    if (!isUnlocked) return kLockedImg;
    const auto& names = dto->deviceConfig->imgInScene;
    if (names.empty()) {
        LogUtil::LogErr("VendingMachine: no scene image at the machine's level");
        return {};
    }
    return names.front();
}

void VendingMachine::UpdateDisplay() {
    const std::string img = CurrentImg();
    if (!img.empty()) PhaseSprite::LoadAndShow(machineSprite.Get(), img, false);
}

void VendingMachine::ChangeImgAction() {
    const std::string img = CurrentImg();
    if (img.empty()) return;
    const int level = DeviceDataHandler::Instance().GetDeviceLevel(machineDeviceId);
    DeviceSpriteSwap::LoadAndChange(machineSprite.Get(), img, level == 1);
}

void VendingMachine::OnUpgrade() {
    DeviceBase::OnUpgrade();
    InitUnlock(false);
}

}  // namespace game
