#pragma once
#include <functional>
#include <memory>

#include "engine/core/Vector.h"
#include "game/core/util/parkObjIdEnum.h"

namespace game {

// What the upgrade presentations ask of the park map: flying the camera to a building or zone and back, where
// a zone's unlock effect plays, the queue of the zone builds, and the quick-upgrade ring over a building. Start-up installs the park's; until then (or
// after Install(nullptr)) an unwired default logs an error per call and still calls every completion.
class IUpgradePark {
public:
    using Action = std::function<void()>;

    virtual ~IUpgradePark() = default;

    // Flies the camera to the park object at its own zoom level; `arrived` when it is there.
    virtual void FocusByParkObjId(parkObjIdEnum id, Action arrived) = 0;
    virtual void ResumeCamera() = 0;
    // The world position of the object the camera focuses for the park object.
    virtual eng::Vector3 FocusPosition(parkObjIdEnum id) = 0;
    // Runs the zone's unlock presentation on the next frame unless a higher-ranked build effect wins.
    virtual void TryPlayZoneEffect(parkObjIdEnum zoneId, Action play) = 0;
    // Opens the quick-upgrade ring over the building: the camera flies there first, the buttons come on arrival.
    virtual void FocusOnUpdateBuilding(parkObjIdEnum buildingId) = 0;

    static IUpgradePark& Get();
    static void Install(std::shared_ptr<IUpgradePark> park);
};

}  // namespace game
