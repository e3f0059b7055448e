/*
 * Opens, dresses and presents the shop's shelf units as the device levels up, and makes itself the
 * payer for check-outs. InitShelves must run first: it links the cashier, applies the properties,
 * sets the images and installs the image callback. Units, image names and presented indices share
 * one numbering, that of shelvesList. The number of open units comes from a device property, while
 * the unit presented and the back images hidden come from the level.
 */
#include "game/park/zones/shopping/ShoppingShelvesDevice.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/DeviceSpriteSwap.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/scene/SceneBuildEffectMgr.h"
#include "game/park/zones/shopping/ShoppingCashier.h"
#include "game/park/zones/shopping/ShoppingShelvesUnit.h"

namespace game {
namespace {

// The unit each upgrade presents: levels 1 and 6 unit 0, 2 and 7 unit 1, 3 and 8 unit 3, 4 and 9 unit 5, 5 unit 7.
int PresentedUnit(int level) {
    // Valid only from level 1 up, which ShowShelvesUpgradeEffect checks first. Level 8 gives 7 % 5
    // = 2 and so unit 3, as level 3 does; level 0 would give a negative index.
    static constexpr int units[] = {0, 1, 3, 5, 7};
    return units[(level - 1) % 5];
}

int Level(const std::shared_ptr<DeviceDTO>& dto) { return dto ? dto->level : 0; }

}  // namespace

// Steps are not unit counts: step 3 opens 4 units, and a step of 7 is clamped to 5 and opens 8.
int ShoppingShelvesDevice::OpenUnitCount(int step) {
    static constexpr int counts[] = {0, 1, 2, 4, 6, 8};
    return counts[std::clamp(step, 0, 5)];
}

void ShoppingShelvesDevice::InitShelves() {
    GetDTO();
    // Until this is set, a finished check-out frees its slot but settles nothing.
    if (auto* c = cashier.Get()) c->payer = this;
    InitProperty();
    InitAppearance();
    changeDeviceImgAction_Obj = [this](eng::GameObject* obj) { ChangeImgAction(obj); };
}

void ShoppingShelvesDevice::InitProperty() {
    if (_deviceDto && _deviceDto->isUnlock) {
        const int open = OpenUnitCount(TryGetPropertyValue(PropertyIdEnum::DeviceNum, 0));
        // Open units are always the first ones in the list, and a missing property opens none.
        // This loop only unlocks, so units opened earlier stay open.
        for (int i = 0; i < open && i < static_cast<int>(shelvesList.size()); ++i)
            if (auto* unit = shelvesList[static_cast<size_t>(i)].Get()) unit->InitUnlock(true);
    }
    if (auto* c = cashier.Get())
        c->SetHandleDuration(static_cast<float>(TryGetPropertyValue(PropertyIdEnum::CommonUseDuration, 1)));
}

std::vector<std::string> ShoppingShelvesDevice::UnitImgNames() {
    if (!_deviceDto || !_deviceDto->deviceConfig) return {};
    std::vector<std::string> names = _deviceDto->deviceConfig->GetImgNameInScene(_deviceDto->isUnlock);
    // A short list is logged but still returned, so callers must check their index against its
    // size.
    if (names.size() < shelvesList.size())
        LogUtil::LogErr("ShoppingShelvesDevice: level " + std::to_string(_deviceDto->level) + " names " +
                        std::to_string(names.size()) + " images for " + std::to_string(shelvesList.size()) +
                        " units");
    return names;
}

// Level 3 hides the first three back images; from level 5 on, five are hidden. None is shown again
// here.
void ShoppingShelvesDevice::HideBackImgs(int level) {
    const size_t hidden = static_cast<size_t>(std::clamp(level, 0, 5));
    for (size_t i = 0; i < hidden && i < backImgs.size(); ++i)
        if (eng::GameObject* back = backImgs[i].Get()) back->SetActive(false);
}

void ShoppingShelvesDevice::InitAppearance() {
    const bool unlocked = _deviceDto && _deviceDto->isUnlock;
    const std::vector<std::string> names = unlocked ? UnitImgNames() : std::vector<std::string>{};
    if (unlocked) HideBackImgs(Level(_deviceDto));
    for (size_t i = 0; i < shelvesList.size(); ++i) {
        ShoppingShelvesUnit* unit = shelvesList[i].Get();
        if (!unit) continue;
        // A unit appears only if it has a name other than kNullImg; a locked device has an empty
        // name list, so all its units are hidden.
        const bool shown = unlocked && i < names.size() && names[i] != kNullImg;
        unit->gameObject().SetActive(shown);
        if (shown) unit->InitAppearance(names[i]);
    }
}

void ShoppingShelvesDevice::OnUpgrade() {
    GetDTO();
    InitProperty();
    // Only level 1 redraws all the units at once; at later levels the new sprite is left to
    // ChangeImgAction.
    if (Level(_deviceDto) == 1) InitAppearance();
    eng::Ref<ShoppingShelvesDevice> self(this);
    SceneBuildEffectMgr::Instance().TryPlayDeviceEffect([self] {
        if (ShoppingShelvesDevice* device = self.Get()) device->ShowShelvesUpgradeEffect();
    });
}

void ShoppingShelvesDevice::ShowShelvesUpgradeEffect() {
    const int level = Level(_deviceDto);
    if (level < 1 || level > 9) {
        LogUtil::LogErr(kWrongLevelLog);
        return;
    }
    const size_t index = static_cast<size_t>(PresentedUnit(level));
    ShoppingShelvesUnit* unit = index < shelvesList.size() ? shelvesList[index].Get() : nullptr;
    // The list may be shorter than the table expects, for example fewer than eight units at level
    // 5, so this is logged and nothing is presented.
    if (!unit) {
        LogUtil::LogErr("ShoppingShelvesDevice: no unit " + std::to_string(index) + " to present");
        return;
    }
    ShowDeviceUpgradeEffect(unit->transform().position(), &unit->gameObject());
}

void ShoppingShelvesDevice::ChangeImgAction(eng::GameObject* obj) {
    const int level = Level(_deviceDto);
    HideBackImgs(level);
    // The list size stands for "not found", so an object that is no shelf unit, or null, ends the
    // call.
    size_t index = shelvesList.size();
    for (size_t i = 0; i < shelvesList.size(); ++i)
        if (shelvesList[i] && &shelvesList[i]->gameObject() == obj) index = i;
    if (index == shelvesList.size()) return;
    const std::vector<std::string> names = UnitImgNames();
    if (index >= names.size() || names[index] == kNullImg) return;
    // The flag is true for levels 1 to 5, the first round through the presented units, and false
    // from level 6, when they come round again.
    DeviceSpriteSwap::LoadAndChange(shelvesList[index]->sprite.Get(), names[index], level < 6);
}

eng::Vector3 ShoppingShelvesDevice::GetPlayCoinEffectPos(Guest* guest) {
    // Coins appear at the cashier, wherever the guest stands; without a cashier the base device
    // chooses the place.
    if (auto* c = cashier.Get()) return c->transform().position();
    return DeviceBase::GetPlayCoinEffectPos(guest);
}

}  // namespace game
