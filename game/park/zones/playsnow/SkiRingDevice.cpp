#include "game/park/zones/playsnow/SkiRingDevice.h"

#include "engine/core/Random.h"
#include "engine/core/Transform.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/scene/SceneBuildEffectMgr.h"
#include "game/park/zones/playzone/PlayZoneMachineImage.h"
#include "game/park/zones/playsnow/SkiRing.h"

namespace game {

void SkiRingDevice::Init() {
    for (const auto& ring : _skiRingList)
        if (auto* r = ring.Get()) {
            // Without this link OnSkiEnd would finish the ride but settle nothing.
            r->_device = this;
            r->PlaceAtStart();
        }
    _keptFree.reserve(_skiRingList.size());
    InitAppearance();
    changeDeviceImgAction_Obj = [this](eng::GameObject* obj) { ChangeImgAction(obj); };
}

std::string SkiRingDevice::FirstImage() {
    if (!_deviceDto || !_deviceDto->deviceConfig) return {};
    const auto names = _deviceDto->deviceConfig->GetImgNameInScene(true);
    return names.empty() ? std::string() : names[0];
}

void SkiRingDevice::InitAppearance() {
    GetDTO();
    SetUnlockShow(_deviceDto && _deviceDto->isUnlock);
    // The callback holds its own copy of the references and checks each one, so it does not depend
    // on this device when the sprite arrives.
    std::vector<eng::Ref<SkiRing>> rings = _skiRingList;
    PhaseSprite::Load(FirstImage(), [rings](PhaseSprite::SpritePtr sprite) {
        for (const auto& ring : rings)
            if (auto* r = ring.Get()) r->InitAppearance(sprite);
    });
}

void SkiRingDevice::SetUnlockShow(bool isUnlocked) {
    if (auto* locked = lockedSkiRing.Get()) locked->SetActive(!isUnlocked);
    for (const auto& ring : _skiRingList)
        if (auto* r = ring.Get()) r->gameObject().SetActive(isUnlocked);
}

// Picking does not mark the tube as taken: until UseSkiRing is called, the same tube can be picked
// again.
SkiRing* SkiRingDevice::GetOneRandomEmptySkiRing() {
    std::vector<SkiRing*>& free = _keptFree;
    free.clear();
    for (const auto& ring : _skiRingList)
        if (auto* r = ring.Get(); r && !r->IsUsing()) free.push_back(r);
    if (free.empty()) return nullptr;
    return free[static_cast<size_t>(eng::Random::Range(0, static_cast<int>(free.size())))];
}

void SkiRingDevice::OnUpgrade() {
    GetDTO();
    if (auto* locked = lockedSkiRing.Get()) locked->SetActive(!(_deviceDto && _deviceDto->isUnlock));
    eng::Ref<SkiRingDevice> self(this);
    // The device and its tubes are looked up again when the effect runs, since they may be gone by
    // then.
    SceneBuildEffectMgr::Instance().TryPlayDeviceEffect([self] {
        SkiRingDevice* device = self.Get();
        if (!device) return;
        for (const auto& ring : device->_skiRingList)
            if (auto* r = ring.Get()) device->ShowDeviceUpgradeEffect(r->transform().position(), &r->gameObject());
    });
}

void SkiRingDevice::ChangeImgAction(eng::GameObject* obj) {
    GetDTO();
    SetUnlockShow(true);
    SkiRing* ring = obj ? obj->GetComponent<SkiRing>() : nullptr;
    // Level 1 drops the tube in; other levels change its sprite in place.
    ChangeMachineImage(obj, ring ? ring->spriteRenderer.Get() : nullptr, FirstImage(),
                       _deviceDto && _deviceDto->level == 1);
}

}  // namespace game
