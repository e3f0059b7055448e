#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "game/core/util/SceneInstance.h"
#include "game/core/time/IntervalTimer.h"
#include "game/features/orders/materials/GatherMaterialArchitecture.h"

namespace game {

// Keeps the gathering going while the park is open: completes pits whose time ran out (at start-up and every
// second), unlocks the feature and the materials as the experience grows, offers each zone's unlock on its site
// and refreshes the three sites after every change of their pits and zones.
class MaterialGatherMgr : public SceneInstance<MaterialGatherMgr> {
public:
    std::vector<eng::Ref<GatherMaterialArchitecture>> gatherMaterialArchitectures;

    template <class V>
    void Reflect(V& v) {
        v("gatherMaterialArchitectures", gatherMaterialArchitectures);
    }

    void Init();
    void OnDestroy() override;

    GatherMaterialArchitecture* GetArchitectureByType(MaterialZoneIdEnum regionType) const;
    GatherMaterialArchitecture* GetGatherMaterialArchitectureByType(MaterialZoneIdEnum type) const {
        return GetArchitectureByType(type);
    }

    void ChangeOverTimePit();
    void UpdateShowArchitectureByZone();
    void UpdateMaterialSystemUnlockShow();
    void UpdateMaterialZoneUnlockShow();
    void TryUnlockMaterials();
    void OnExpChanged();
    void OnUnlockMaterialZone(MaterialZoneIdEnum zoneIdEnum);
    void UpdateShowAllArchitecture(int) { UpdateShowArchitectureByZone(); }
    void UpdateShowAllArchitectureOfZone(MaterialZoneIdEnum) { UpdateShowArchitectureByZone(); }

private:
    void TimingToTestFinishPitWork();
    void ShowSite(GatherMaterialArchitecture& site);
    void AddEvents();
    void RemoveEvents();
    void Subscribe(bool add);

    MaterialZoneStateEnum _lastMountainMineZoneState = MaterialZoneStateEnum::Locked;
    std::shared_ptr<IntervalTimer> _pitTimer;
};

}  // namespace game
