#pragma once
#include <string>
#include <vector>

namespace game {

// Tests on park object, property and guest behaviour ids, and the icon names of properties and zones.
class CommonClassExtension {
public:
    // 0 and 10100 count as zone ids.
    static bool IsZoneId(int id) { return id < 20000; }
    static bool IsBuilding(int deviceId) { return deviceId >= 20000 && deviceId <= 29999; }
    static bool IsDevice(int deviceId) { return deviceId >= 30000 && deviceId <= 39999; }
    static bool IsBuildingProperty(int propertyId) { return propertyId < 30000; }
    static bool IsDeviceProperty(int propertyId) { return propertyId >= 30000 && propertyId <= 39999; }
    static bool IsZoneProperty(int propertyId) { return propertyId >= 40001 && propertyId <= 44999; }
    static bool IsPublicProperty(int propertyId) { return propertyId > 44999; }

    // Objects whose guests' payments wait at the object until the player taps it.
    static bool ShouldStoreCoin(int deviceId);
    // Behaviours that count as a random step of an itinerary (everything but the fixed gate and exit steps).
    static bool IsRandomEvent(int behaviorType);
    static bool IsOnSnow(int behaviorEnum);
    static bool IsSkiEvent(int behaviorEnum);

    // The first pair whose id equals `id`, or null.
    template <class Pair>
    static const Pair* FindByPropertyId(const std::vector<Pair>& pairIdLevelList, int id) {
        for (const auto& pair : pairIdLevelList)
            if (pair.id == id) return &pair;
        return nullptr;
    }

    // Unlisted ids give "ceiling".
    static std::string GetPropertyIconName(int propertyId);
    // Unlisted ids give the empty text.
    static std::string GetZoneIconName(int zoneId);
};

}  // namespace game
