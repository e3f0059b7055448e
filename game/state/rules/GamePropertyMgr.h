#pragma once
#include <memory>
#include <vector>

#include "game/core/util/BigNumber.h"
#include "game/state/rules/GamePropertyItemBase.h"

namespace game {

// The registry of every upgradable park value by (park object, property). Base values come from the saved
// levels and unlock flags and the tables; the park-wide ticket price, capacity and lease price are what the
// contributing items make of them. Filtered values are never cached.
class GamePropertyMgr {
public:
    // In creation order; items live for the whole run.
    std::vector<std::shared_ptr<GamePropertyItemBase>> propertyItemBaseList;

    static GamePropertyMgr& Instance();

    // Builds the registry once the state is loaded; derives every value silently.
    void Init();

    // The default when there is no item or the value reads as 0.
    float TryGetPropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId, float defaultValue);
    // The default only when there is no item; a value of 0 is 0.
    BigNumber TryGetPropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId, const BigNumber& defaultValue);
    // Truncated toward zero; the default when there is no item or the result is 0.
    int TryGetPropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId, int defaultValue);

    // The first item with both ids; null with a warning when there is none.
    GamePropertyItemBase* GetPropertyItem(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
    static double GetBasePropertyValue(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
    void CreateOnePropertyItem(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);

    // Guests spawned per minute.
    int GetEveryMinuteGuestNum() {
        return TryGetPropertyValue(parkObjIdEnum::Mascot, PropertyIdEnum::PublicGenGuestSpeed, 0);
    }
    int GetTicketPrice() { return TryGetPropertyValue(parkObjIdEnum::None, PropertyIdEnum::PublicTicketPrice, 0); }

private:
    static std::shared_ptr<GamePropertyItemBase> MakeItem(parkObjIdEnum parkObjId, PropertyIdEnum propertyId);
    static double GetBuildingBaseValue(parkObjIdEnum buildingId, PropertyIdEnum propertyId);
    static double GetDeviceBaseValue(parkObjIdEnum deviceId, PropertyIdEnum propertyId);
    static double GetZoneBaseValue(parkObjIdEnum zoneId);
};

}  // namespace game
