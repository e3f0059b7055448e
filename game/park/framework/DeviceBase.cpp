/*
 * Gives devices their level's property values, settles a guest's finished use and stages the
 * upgrade presentation. Awake subscribes to the global events and Start registers the device with
 * the scene's manager. An upgrade event goes through OnUpgrade to the build effect manager, whose
 * callback looks up a focus position and sends the camera there; the new look, sound and burst
 * follow in the camera's callback. Those callbacks hold weak references, since the device may be
 * gone when they run.
 */
#include "game/park/framework/DeviceBase.h"

#include <string>

#include "engine/core/Delegate.h"
#include "engine/core/Transform.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/park/framework/ParkScreenLock.h"
#include "game/park/framework/DeviceMgr.h"
#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/UpgradePresentation.h"
#include "game/park/scene/SceneBuildEffectMgr.h"
#include "game/state/handlers/DeviceDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

void DeviceBase::Awake() {
    EventMgr::Instance().deviceUpgradeEvent.AddListener(
        eng::Delegate<parkObjIdEnum>::Method(this, &DeviceBase::HandleDeviceUpgrade));
    // Unlike the upgrade event, this one is not filtered by id, so an override of OnPropertyChange
    // has to compare the id itself.
    EventMgr::Instance().propertyChangeEvent.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &DeviceBase::OnPropertyChange));
}

void DeviceBase::Start() {
    // The manager's instance must exist by now; without it the device logs an error and stays out
    // of the list.
    if (DeviceMgr::instance)
        DeviceMgr::instance->RegisterDevice(this);
    else
        LogUtil::LogErr("no DeviceMgr for device " + std::to_string(static_cast<int>(deviceId())));
}

void DeviceBase::OnDestroy() {
    EventMgr::Instance().deviceUpgradeEvent.RemoveListener(
        eng::Delegate<parkObjIdEnum>::Method(this, &DeviceBase::HandleDeviceUpgrade));
    EventMgr::Instance().propertyChangeEvent.RemoveListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &DeviceBase::OnPropertyChange));
}

void DeviceBase::HandleDeviceUpgrade(parkObjIdEnum id) {
    if (id == deviceId()) OnUpgrade();
}

std::shared_ptr<DeviceDTO> DeviceBase::GetDTO() {
    _deviceDto = DeviceDataHandler::Instance().GetUsingDeviceData(deviceId());
    return _deviceDto;
}

const DeviceDTO* DeviceBase::Row() {
    // Fetches only when nothing is cached: a row already held stays in use until GetDTO is called
    // again. A failed fetch is tried again, and logged again, on the next read.
    if (!_deviceDto) GetDTO();
    if (!_deviceDto)
        LogUtil::LogErr("device " + std::to_string(static_cast<int>(deviceId())) +
                        " has no row at its level: property default used");
    return _deviceDto.get();
}

float DeviceBase::TryGetPropertyValue(PropertyIdEnum propertyId, float defaultValue) {
    const DeviceDTO* row = Row();
    return row ? row->TryGetPropertyValue(propertyId, defaultValue) : defaultValue;
}

BigNumber DeviceBase::TryGetPropertyValue(PropertyIdEnum propertyId, BigNumber defaultValue) {
    const DeviceDTO* row = Row();
    return row ? row->TryGetPropertyValue(propertyId, defaultValue) : defaultValue;
}

int DeviceBase::TryGetPropertyValue(PropertyIdEnum propertyId, int defaultValue) {
    const DeviceDTO* row = Row();
    return row ? row->TryGetPropertyValue(propertyId, defaultValue) : defaultValue;
}

eng::Vector3 DeviceBase::GetPlayCoinEffectPos(Guest*) { return transform().position(); }

void DeviceBase::InteractAndSettleComplete(Guest* guest, eng::Transform* posTran) {
    const int guestId = guest ? guest->guestData.guestId : 0;
    // Settlement comes first because the effects show the amount it returns. A null guest settles
    // under id 0.
    const BigNumber settled = GamePlaySettlement::DeviceUseComplete(deviceId(), guestId);
    // Without a transform the position comes from the virtual method, which may be handed a null
    // guest, so overrides must accept one.
    const eng::Vector3 at = posTran ? posTran->position() : GetPlayCoinEffectPos(guest);
    IParkEffects& effects = ParkEffects::Get();
    if (!CommonClassExtension::ShouldStoreCoin(static_cast<int>(deviceId())))
        effects.PlayGetCoinTextEffect(at, settled, GamePlaySettlement::GetProfitAdditionForShow(guestId));
    effects.PlayGetCoinEffect(at, settled);
    // Raised last, so listeners run after the payment is settled and the coin effects have been
    // started.
    interactCompleteEvent.Invoke();
}

void DeviceBase::OnUpgrade() {
    eng::Ref<DeviceBase> self(this);
    SceneBuildEffectMgr::Instance().TryPlayDeviceEffect([self] {
        if (DeviceBase* device = self.Get()) device->ShowDeviceUpgradeEffect();
    });
}

void DeviceBase::ShowDeviceUpgradeEffect() {
    auto position = UpgradePresentation::FocusPosition(static_cast<int>(deviceId()));
    if (!position) {
        // With no position to show, the look still changes, at once and without camera, lock,
        // sound or burst.
        ChangeImages(nullptr);
        return;
    }
    ShowDeviceUpgradeEffect(*position, nullptr);
}

void DeviceBase::ChangeImages(eng::GameObject* obj) {
    // Both hooks run when both are set, the plain one first; the second may receive a null object.
    if (changeDeviceImgAction) changeDeviceImgAction();
    if (changeDeviceImgAction_Obj) changeDeviceImgAction_Obj(obj);
}

void DeviceBase::ShowDeviceUpgradeEffect(eng::Vector3 location, eng::GameObject* obj) {
    CameraFocusMgr* focus = CameraFocusMgr::instance;
    // A missing focus manager or row must not block the upgrade, so the images are changed
    // directly and the rest of the presentation is skipped.
    if (!focus || !focus->GeFocusItemDataById(static_cast<int>(deviceId()))) {
        LogUtil::LogErr("no camera focus row for park object " + std::to_string(static_cast<int>(deviceId())));
        ChangeImages(obj);
        return;
    }
    eng::Ref<DeviceBase> self(this);
    eng::Ref<eng::GameObject> target(obj);
    focus->FocusByParkObjId(static_cast<int>(deviceId()), [self, target, location] {
        DeviceBase* device = self.Get();
        if (!device) return;
        // The lock is taken when the focus callback runs, before the look changes, and is released
        // by the burst's completion callback.
        ParkScreenLock::LockFullScreen(kLockSeconds);
        device->ChangeImages(target.Get());
        if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::UpgradeDevice, 1);
        // This callback captures nothing of the device, so the camera is resumed and the screen
        // unlocked even if the device is destroyed during the burst.
        ParkEffects::Get().PlayDeviceUnlockEffect(location, std::nullopt, [] {
            if (CameraFocusMgr::instance) CameraFocusMgr::instance->ResumeCamera();
            ParkScreenLock::UnlockFullScreen();
            LogUtil::Log(UpgradePresentation::kCompleteLog);
        });
    }, FocusLevelEnum::None);
}

}  // namespace game
