#pragma once
#include "game/tutorial/seams/ITutorialBeltLineUp.h"

namespace game {

// The belt line-up tutorial's view of the beginner slope's first belt, its line and the 504 walkers on it.
class TutorialBeltLineUpAdapter : public ITutorialBeltLineUp {
public:
    int GetMaxLineUpPeopleNum() override;
    int GetLinUpPeopleNum() override;
    TutorialMockGuest AddMockGuestAtSlot(int slot) override;
    void RemoveMockGuest(const TutorialMockGuest& guest) override;
    void PauseBeltForTutorial() override;
    void ResumeBeltForTutorial() override;
    void HighLightAllGuestInQueue() override;
    void ResumeAllGuestInQueueHighLight() override;
};

}  // namespace game
