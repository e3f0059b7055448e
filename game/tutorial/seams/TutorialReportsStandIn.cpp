/*
 * Writes analytics reports to the ordinary log instead of sending them; event lines start with
 * "tutorial event" and SDK lines with "tutorial SDK".
 */
#include "game/tutorial/seams/TutorialReportsStandIn.h"

#include "game/core/util/LogUtil.h"

namespace game {

void TutorialReportsStandIn::LogTutorialEvent(const std::string& name) { LogUtil::Log("tutorial event " + name); }
void TutorialReportsStandIn::ReportStartTutorial() { LogUtil::Log("tutorial SDK start"); }
// Id 3 with key "intro" gives "tutorial SDK complete 3 intro".
void TutorialReportsStandIn::ReportCompleteTutorial(int tutorialId, const std::string& key) {
    LogUtil::Log("tutorial SDK complete " + std::to_string(tutorialId) + " " + key);
}
void TutorialReportsStandIn::DebugTag(int i) { LogUtil::Log("tutorial event DebugTag_" + std::to_string(i)); }
// The logged name is tutorialMascotError, which differs from the method's name, so search the log
// for that.
void TutorialReportsStandIn::LogTutorialMascotCantPassEvent() { LogUtil::Log("tutorial event tutorialMascotError"); }
void TutorialReportsStandIn::LogTutorial4Touch() { LogUtil::Log("tutorial event tutorial4Touch"); }

}  // namespace game
