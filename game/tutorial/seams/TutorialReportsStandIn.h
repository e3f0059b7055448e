#pragma once
#include "game/tutorial/seams/ITutorialReports.h"

namespace game {

// Until the analytics are wired: each report is a log line with its name.
class TutorialReportsStandIn : public ITutorialReports {
public:
    void LogTutorialEvent(const std::string& name) override;
    void ReportStartTutorial() override;
    void ReportCompleteTutorial(int tutorialId, const std::string& key) override;
    void DebugTag(int i) override;
    void LogTutorialMascotCantPassEvent() override;
    void LogTutorial4Touch() override;
};

}  // namespace game
