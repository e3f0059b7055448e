/*
 * Passes each event's name on to SdkMgr, after appending name and data to an in-memory list if
 * recording is on; nothing here trims that list.
 */
#include "game/services/FireBaseAnalysisMgr.h"

#include "engine/core/Singleton.h"
#include "game/services/SdkMgr.h"

namespace game {

FireBaseAnalysisMgr& FireBaseAnalysisMgr::Instance() {
    return eng::SingletonInstance<FireBaseAnalysisMgr>();
}

void FireBaseAnalysisMgr::LogEvent(const std::string& eventName, const EventData& eventData) {
    if (recordEvents) events.emplace_back(eventName, eventData);
    SdkMgr::Instance().LogEvent(eventName);
}

}  // namespace game
