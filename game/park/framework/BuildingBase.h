#pragma once
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "game/core/config/BuildingPhaseConfig.h"
#include "game/core/util/PropertyIdEnum.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/state/records/BuildingDTO.h"

namespace game {

// Base of the building components: the building's saved view, the look of its phase, and the presentation when
// an upgrade changes the phase. It reacts to the unlock and upgrade events of its own id only.
class BuildingBase : public eng::Component {
public:
    std::shared_ptr<BuildingDTO> _buildingDto;
    const BuildingPhaseConfig* _buildingPhaseConfig = nullptr;
    // The phase last shown.
    int _lastStarNum = 0;

    virtual parkObjIdEnum buildingId() const { return parkObjIdEnum::None; }
    virtual void Init();
    virtual void OnUnlock() {}
    virtual void OnUpgrade();

    void Awake() override;
    void OnDestroy() override;

    std::shared_ptr<BuildingDTO> GetDTO();
    const BuildingPhaseConfig* GetPhaseConfig();
    // The sprite keys of the current phase; empty without a phase record.
    std::vector<std::string> GetImg();
    void ShowDeviceUpgradeEffect();

private:
    int SavedPhase();
    void HandleBuildingUpgrade(parkObjIdEnum id, PropertyIdEnum propertyId);
    void HandleBuildingUnlock(parkObjIdEnum id);
};

}  // namespace game
