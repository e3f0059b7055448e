#include "game/services/AnalysisMgr.h"

#include "engine/core/Singleton.h"
#include "game/state/handlers/UserDataHandler.h"

namespace game {

AnalysisMgr& AnalysisMgr::Instance() {
    return eng::SingletonInstance<AnalysisMgr>();
}

AnalysisMgr::EventData AnalysisMgr::GetDefaultEventData() const {
    return {{"userId", UserDataHandler::Instance().GetUserId()}};
}

void AnalysisMgr::RealReportEvent(const std::string& eventName, const EventData& eventData) {
    FireBaseAnalysisMgr::Instance().LogEvent(eventName, eventData);
}

void AnalysisMgr::LogPlotEvent(int id) {
    RealReportEvent("Plot_" + std::to_string(id), GetDefaultEventData());
}

}  // namespace game
