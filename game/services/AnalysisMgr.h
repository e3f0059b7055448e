#pragma once
#include <string>

#include "game/services/FireBaseAnalysisMgr.h"

namespace game {

// The catalogue of analytics events: one operation per event, so callers never spell event names. Every event
// carries the user id and goes to the analytics sink.
class AnalysisMgr {
public:
    using EventData = FireBaseAnalysisMgr::EventData;

    static AnalysisMgr& Instance();

    void Init() {}
    EventData GetDefaultEventData() const;
    void RealReportEvent(const std::string& eventName, const EventData& eventData);
    void LogEvent(const std::string& eventName, const EventData& eventData) { RealReportEvent(eventName, eventData); }

    // "Plot_" followed by the story step.
    void LogPlotEvent(int id);
    // "userFeedBack" with the player's text.
    void FeedBack(const std::string& content) { LogEvent("userFeedBack", {{"content", content}}); }
};

}  // namespace game
