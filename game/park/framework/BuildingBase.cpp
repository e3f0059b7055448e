/*
 * Plays a building's upgrade presentation when its saved phase has moved on from the one last
 * shown. Awake subscribes to the global unlock and upgrade events, and the handlers pass on those
 * for this building's id. Init must record the saved phase first, so that OnUpgrade has a baseline
 * to compare with.
 */
#include "game/park/framework/BuildingBase.h"

#include "engine/core/Delegate.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/framework/UpgradePresentation.h"
#include "game/state/handlers/BuildingDataHandler.h"

namespace game {

void BuildingBase::Awake() {
    EventMgr::Instance().buildingUpgrade.AddListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &BuildingBase::HandleBuildingUpgrade));
    EventMgr::Instance().buildingUnlock.AddListener(
        eng::Delegate<parkObjIdEnum>::Method(this, &BuildingBase::HandleBuildingUnlock));
}

void BuildingBase::OnDestroy() {
    // RemoveListener gets newly built delegates, so object and method must match those used in
    // Awake.
    EventMgr::Instance().buildingUpgrade.RemoveListener(
        eng::Delegate<parkObjIdEnum, PropertyIdEnum>::Method(this, &BuildingBase::HandleBuildingUpgrade));
    EventMgr::Instance().buildingUnlock.RemoveListener(
        eng::Delegate<parkObjIdEnum>::Method(this, &BuildingBase::HandleBuildingUnlock));
}

void BuildingBase::HandleBuildingUpgrade(parkObjIdEnum id, PropertyIdEnum) {
    if (id == buildingId()) OnUpgrade();
}

void BuildingBase::HandleBuildingUnlock(parkObjIdEnum id) {
    if (id == buildingId()) OnUnlock();
}

std::shared_ptr<BuildingDTO> BuildingBase::GetDTO() {
    // Fetched again on every call, so SavedPhase and GetPhaseConfig work from the handler's
    // current answer; the result can be null, which SavedPhase reads as phase 0.
    _buildingDto = BuildingDataHandler::Instance().GetBuildingData(buildingId());
    return _buildingDto;
}

int BuildingBase::SavedPhase() {
    auto dto = GetDTO();
    return dto ? dto->GetPhase(buildingId()) : 0;
}

const BuildingPhaseConfig* BuildingBase::GetPhaseConfig() {
    _buildingPhaseConfig = BuildingConfigMgr::Instance().GetBuildingPhaseConfig(buildingId(), SavedPhase());
    return _buildingPhaseConfig;
}

std::vector<std::string> BuildingBase::GetImg() {
    const BuildingPhaseConfig* config = GetPhaseConfig();
    return config ? config->img : std::vector<std::string>{};
}

void BuildingBase::Init() { _lastStarNum = SavedPhase(); }

void BuildingBase::OnUpgrade() {
    const int phase = SavedPhase();
    // An upgrade event can arrive without a phase change: going from 1 to 1 shows nothing, from 1
    // to 2 plays the effect once.
    if (phase == _lastStarNum) return;
    ShowDeviceUpgradeEffect();
    _lastStarNum = phase;
}

void BuildingBase::ShowDeviceUpgradeEffect() {
    auto position = UpgradePresentation::FocusPosition(static_cast<int>(buildingId()));
    // Without a focus position the effect is skipped, yet OnUpgrade still records the phase as
    // shown.
    if (!position) return;
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::UpgradeDevice, 1);
    ParkEffects::Get().PlayDeviceUnlockEffect(*position, std::string("UIEffect"),
                                              [] { LogUtil::Log(UpgradePresentation::kCompleteLog); });
}

}  // namespace game
