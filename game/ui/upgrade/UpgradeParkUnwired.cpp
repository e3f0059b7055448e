/*
 * Answers each park call by logging an error line and then running the caller's callback, if it
 * has one, before returning. Code after FocusByParkObjId or TryPlayZoneEffect therefore runs when
 * the callback has already finished, not later as with a real camera move.
 */
#include "game/ui/upgrade/UpgradeParkUnwired.h"

#include <string>

#include "game/core/util/LogUtil.h"

namespace game {

void UpgradeParkUnwired::Unwired(const char* call, parkObjIdEnum id) {
    LogUtil::LogErr(std::string("upgrade presentation: the park's ") + call + " is not wired (park object " +
                    std::to_string(static_cast<int>(id)) + ")");
}

void UpgradeParkUnwired::FocusByParkObjId(parkObjIdEnum id, Action arrived) {
    Unwired("camera focus", id);
    if (arrived) arrived();
}

// Has no park object to name, so it logs its own line instead of going through Unwired.
void UpgradeParkUnwired::ResumeCamera() {
    LogUtil::LogErr("upgrade presentation: the park's camera is not wired (resume)");
}

eng::Vector3 UpgradeParkUnwired::FocusPosition(parkObjIdEnum id) {
    Unwired("focus position", id);
    return {};
}

void UpgradeParkUnwired::TryPlayZoneEffect(parkObjIdEnum zoneId, Action play) {
    Unwired("build presentation queue", zoneId);
    if (play) play();
}

void UpgradeParkUnwired::FocusOnUpdateBuilding(parkObjIdEnum buildingId) { Unwired("quick upgrade", buildingId); }

}  // namespace game
