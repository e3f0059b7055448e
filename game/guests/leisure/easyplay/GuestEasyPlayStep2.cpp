/*
 * Runs the ride from choosing a device to giving it back. FindDeviceAndWalk takes a place on a
 * device, PlayDevice starts the ride, and either the delay or an upgrade event leads to
 * FinishPlay, which moves on to step 3. LetGo is the other way out, for a guest being removed. A
 * non-null easyPlayZoneDevice means this guest still holds a place that must be released.
 */
#include "game/guests/leisure/easyplay/GuestEasyPlayStep2.h"

#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/guests/Guest.h"
#include "game/guests/leisure/easyplay/GuestEasyPlayBehaviourCtrl.h"
#include "game/guests/paths/PathFindingMgr.h"
#include "game/park/zones/playsnow/PlaySnowZoneMgr.h"
#include "game/park/zones/playsnow/RockingHorseDevice.h"

namespace game {

namespace {

// Relies on the horse ids being contiguous: an id added between the first and the last would be
// taken for a horse and cast as one.
bool IsRockingHorse(parkObjIdEnum id) {
    const int v = static_cast<int>(id);
    return v >= static_cast<int>(parkObjIdEnum::RockingHorse1) && v <= static_cast<int>(parkObjIdEnum::RockingHorse4);
}

}  // namespace

void GuestEasyPlayStep2::Enter() {
    easyPlayZoneDevice = nullptr;
    _riding = false;
    FindDeviceAndWalk();
}

RockingHorseDevice* GuestEasyPlayStep2::Horse() const {
    // This id check is what makes the downcast below valid.
    if (!easyPlayZoneDevice || !IsRockingHorse(easyPlayZoneDevice->GetEasyPlayZoneDeviceEnum())) return nullptr;
    return static_cast<RockingHorseDevice*>(easyPlayZoneDevice);
}

void GuestEasyPlayStep2::FindDeviceAndWalk() {
    PlaySnowZoneMgr* zone = PlaySnowZoneMgr::instance;
    easyPlayZoneDevice = zone ? zone->TryRandomGetOneNotFullEasyZoneDevice() : nullptr;
    if (!easyPlayZoneDevice) {
        _behaviourCtrl->SwitchStep(3);
        return;
    }
    // The place is taken before the walk, so it is held while the guest is on its way. FinishPlay
    // or LetGo must give it back once.
    easyPlayZoneDevice->EnterOnePeople();
    Guest* guest = _behaviourCtrl->guest();
    const eng::Vector3 ridePoint = easyPlayZoneDevice->GetEasyPlayZoneDevicePoint();
    PathData path = zone->pathFindingMgr ? zone->pathFindingMgr->FindPath(guest->GetPosition(), ridePoint) : PathData{};
    // Ends the walk on the ride point itself; without a path finder this is the path's single
    // point.
    path.AddPointToEnd(ridePoint);
    guest->Move(path, _behaviourCtrl->Guarded([this] { PlayDevice(); }));
}

void GuestEasyPlayStep2::PlayDevice() {
    RockingHorseDevice* horse = Horse();
    if (!horse) {
        // Only horses are offered; any other device is left at once.
        FinishPlay();
        return;
    }
    _riding = true;
    horse->PlayHorseAni();
    Guest* guest = _behaviourCtrl->guest();
    guest->FaceByDirection(Direction::Down);
    guest->ShowProgressBar(GameConfig::rockingHorsePlayTime, {});
    guest->PlayAnim("horse", true);
    Listen(true);
    if (!TimeMgr::instance) return;
    _rideEnd = TimeMgr::instance->DelayDo(GameConfig::rockingHorsePlayTime, _behaviourCtrl->Guarded([this] {
        // The delay has fired, so the handle is dropped and LetGo has nothing to stop.
        _rideEnd = {};
        if (!isEalyFinished) FinishPlay();
    }));
}

void GuestEasyPlayStep2::OnDeviceUpgrade(parkObjIdEnum deviceId) {
    // The event carries a device id, so upgrades of other devices, or one that comes while the
    // guest is still walking, are ignored.
    if (!_behaviourCtrl->Alive() || !_riding || !easyPlayZoneDevice || deviceId != easyPlayZoneDevice->GetEasyPlayZoneDeviceEnum()) return;
    Guest* guest = _behaviourCtrl->guest();
    guest->StopProgressBar();
    // The bar ended early: say so, as its own end would, so what hid for it shows again.
    guest->showProgressBarEvent.Invoke(false);
    isEalyFinished = true;
    FinishPlay();
}

void GuestEasyPlayStep2::FinishPlay() {
    // Horse() reads easyPlayZoneDevice, so the animation and the listener must be dealt with
    // before that pointer is cleared.
    if (RockingHorseDevice* horse = Horse()) {
        horse->StopHorseAni();
        Listen(false);
    }
    _riding = false;
    IEasyPlayZoneDevice* device = easyPlayZoneDevice;
    // Cleared before the device is called, so a later LetGo cannot release the same place twice.
    easyPlayZoneDevice = nullptr;
    if (device) {
        device->CheckOut(_behaviourCtrl);
        device->ReleaseOnePeople();
    }
    _behaviourCtrl->SwitchStep(3);
}

void GuestEasyPlayStep2::LetGo() {
    if (_rideEnd && TimeMgr::instance) TimeMgr::instance->StopDelayCor(_rideEnd);
    _rideEnd = {};
    // A guest removed on its walk has started no animation and only frees its place.
    if (RockingHorseDevice* horse = Horse(); horse && _riding) horse->StopHorseAni();
    Listen(false);
    _riding = false;
    if (easyPlayZoneDevice) easyPlayZoneDevice->ReleaseOnePeople();
    easyPlayZoneDevice = nullptr;
}

void GuestEasyPlayStep2::Listen(bool on) {
    auto& event = EventMgr::Instance().deviceUpgradeEvent;
    // Owned with the controller that holds this step, so it lapses with it; a member delegate builds nothing.
    const std::shared_ptr<GuestEasyPlayStep2> self(_behaviourCtrl->shared_from_this(), this);
    const auto listener = DeviceUpgradeEvent::Listener::Method(self, &GuestEasyPlayStep2::OnDeviceUpgrade);
    // Removing first means a repeated Listen(true) leaves one registration, and Listen(false)
    // works when there is none.
    event.RemoveListener(listener);
    if (on) event.AddListener(listener);
}

void GuestEasyPlayStep2::ResetForLife() {
    Listen(false);
    easyPlayZoneDevice = nullptr;
    isEalyFinished = false;
    _riding = false;
    _rideEnd = {};
}

}  // namespace game
