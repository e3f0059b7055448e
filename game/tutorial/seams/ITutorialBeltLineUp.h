#pragma once
#include <memory>

namespace game {

// A scripted walker of the belt tutorial, held weakly: it may be gone when the tutorial lets it go.
using TutorialMockGuest = std::weak_ptr<void>;

// What the belt line-up tutorial uses of the beginner slope's first belt and its line.
class ITutorialBeltLineUp {
public:
    virtual ~ITutorialBeltLineUp() = default;
    virtual int GetMaxLineUpPeopleNum() = 0;
    virtual int GetLinUpPeopleNum() = 0;
    // A scripted walker made on slot `slot` of the line and added to it there, nobody moving; empty when none
    // could be made.
    virtual TutorialMockGuest AddMockGuestAtSlot(int slot) = 0;
    // Out of the line (the others keep their places) and out of the park at once.
    virtual void RemoveMockGuest(const TutorialMockGuest& guest) = 0;
    virtual void PauseBeltForTutorial() = 0;
    virtual void ResumeBeltForTutorial() = 0;
    virtual void HighLightAllGuestInQueue() = 0;
    virtual void ResumeAllGuestInQueueHighLight() = 0;
};

}  // namespace game
