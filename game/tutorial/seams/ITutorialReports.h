#pragma once
#include <string>

namespace game {

// Where the tutorials' analytics events and publisher-SDK reports go. Step events are named as the analytics
// enumeration names them ("TutorialNewer1").
class ITutorialReports {
public:
    virtual ~ITutorialReports() = default;
    virtual void LogTutorialEvent(const std::string& name) = 0;
    virtual void ReportStartTutorial() = 0;
    virtual void ReportCompleteTutorial(int tutorialId, const std::string& key) = 0;
    virtual void DebugTag(int i) = 0;
    virtual void LogTutorialMascotCantPassEvent() = 0;
    virtual void LogTutorial4Touch() = 0;
};

}  // namespace game
