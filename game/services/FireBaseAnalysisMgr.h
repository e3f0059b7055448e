#pragma once
#include <map>
#include <string>

namespace game {

// The analytics sink: only an event's name reaches the publisher SDK; its data stays on the device.
class FireBaseAnalysisMgr {
public:
    using EventData = std::map<std::string, std::string>;

    static FireBaseAnalysisMgr& Instance();
    void Init() {}
    void LogEvent(const std::string& eventName, const EventData& eventData);
};

}  // namespace game
