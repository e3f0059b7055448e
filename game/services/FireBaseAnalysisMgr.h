#pragma once
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace game {

// The analytics sink: only an event's name reaches the publisher SDK; its data stays on the device.
class FireBaseAnalysisMgr {
public:
    using EventData = std::map<std::string, std::string>;

    // What the sink was given, name and data, kept only while a test has switched `recordEvents` on.
    bool recordEvents = false;
    std::vector<std::pair<std::string, EventData>> events;

    static FireBaseAnalysisMgr& Instance();
    void Init() {}
    void LogEvent(const std::string& eventName, const EventData& eventData);
};

}  // namespace game
