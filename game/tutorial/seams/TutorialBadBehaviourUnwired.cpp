#include "game/tutorial/seams/TutorialBadBehaviourUnwired.h"

#include <string>

#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// The text goes mid-sentence, so it needs its article and a singular noun: "the mailbox" logs
// "tutorial: the mailbox is not wired".
void NotWired(const char* what) { LogUtil::LogErr(std::string("tutorial: ") + what + " is not wired"); }

}  // namespace

eng::GameObject* TutorialBadBehaviourUnwired::GenOneGuestForBadBehaviourTutorial() {
    NotWired("the fallen guest");
    return nullptr;
}

void TutorialBadBehaviourUnwired::GetBadBehaviourObj(eng::GameObject&, ObjDone cb) {
    NotWired("the fallen guest's marker");
    // Answered with null before the call returns, the interface's sign that no marker can be made;
    // an empty callback is skipped.
    if (cb) cb(nullptr);
}

void TutorialBadBehaviourUnwired::ShowBubbleForBadBehaviour(eng::GameObject&, const std::string&, ObjDone) {
    NotWired("the bad-behaviour bubble");
}

void TutorialBadBehaviourUnwired::CreateFakeBadExclamationMarks(ObjDone) { NotWired("the fake exclamation mark"); }

void TutorialBadBehaviourUnwired::PlayReducePraiseValueTextEffect(eng::Vector3, ObjDone) {
    NotWired("the praise text effect");
}

eng::GameObject* TutorialBadBehaviourUnwired::OccupyExclamationMarkPos() {
    NotWired("the side column");
    return nullptr;
}

void TutorialBadBehaviourUnwired::ClickExclamationMarkForTutorial() { NotWired("the exclamation mark"); }

eng::GameObject* TutorialBadBehaviourUnwired::PraiseBar() {
    NotWired("the praise bar");
    return nullptr;
}

void TutorialBadBehaviourUnwired::RefreshByTutorial() { NotWired("the mailbox"); }

eng::GameObject* TutorialBadBehaviourUnwired::MailBox() {
    NotWired("the mailbox");
    return nullptr;
}

}  // namespace game
