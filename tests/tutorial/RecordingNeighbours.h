/*
 * Implements the tutorial's report interface by turning each call into a string and appending it,
 * so a test can compare a whole run with one expected list. Step events and SDK calls go to
 * separate lists, so the order between the two kinds is not kept.
 */
#pragma once
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace tutorial_test {

// Records what the tutorials report: step events by name, SDK starts and completions ("start", "complete 3 Newer3").
class RecordingReports : public game::ITutorialReports {
public:
    std::vector<std::string> events;
    std::vector<std::string> sdk;
    void LogTutorialEvent(const std::string& name) override { events.push_back(name); }
    void ReportStartTutorial() override { sdk.push_back("start"); }
    void ReportCompleteTutorial(int tutorialId, const std::string& key) override {
        sdk.push_back("complete " + std::to_string(tutorialId) + " " + key);
    }
    void DebugTag(int i) override { events.push_back("DebugTag_" + std::to_string(i)); }
    void LogTutorialMascotCantPassEvent() override { events.push_back("tutorialMascotError"); }
    void LogTutorial4Touch() override { events.push_back("tutorial4Touch"); }
};

}  // namespace tutorial_test
