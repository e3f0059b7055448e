/*
 * Answers the airplane tutorial's calls with empty results, so a caller can run without an
 * airplane event behind it. Guest creation logs an error and returns an empty guest. The other
 * calls are silent and keep no state, so their order does not matter, and the trait specialization
 * at the end names this class as the interface's default.
 */
#pragma once
#include "game/core/util/LogUtil.h"
#include "game/tutorial/seams/ITutorialAirPlane.h"
#include "game/tutorial/seams/TutorialSeams.h"

namespace game {

// Until the airplane event is wired: no guest is made, so the tutorial ends at its first step; nothing else is
// there to act on.
class TutorialAirPlaneUnwired : public ITutorialAirPlane {
public:
    TutorialAirPlaneGuest GenGuestInFrontOfDressingRoom() override {
        LogUtil::LogErr("tutorial: the airplane event is not wired");
        return {};
    }
    // An empty optional keeps "no guest" apart from a guest standing at the origin.
    std::optional<eng::Vector3> GuestPosition(const TutorialAirPlaneGuest&) override { return std::nullopt; }
    void ShowBubble(const TutorialAirPlaneGuest&, BubbleShown shown) override {
        // Runs before ShowBubble returns, so the caller must be ready for the null bubble by then.
        if (shown) shown(nullptr);
    }
    void SetGuestSortingLayer(const TutorialAirPlaneGuest&, const std::string&) override {}
    void ResumeGuestSortingLayer(const TutorialAirPlaneGuest&) override {}
    void CompleteGuest(const TutorialAirPlaneGuest&) override {}
    void SetBubbleSortingLayer(eng::GameObject&, const std::string&) override {}
    eng::Vector3 BubbleWorldPos(eng::GameObject&) override { return {}; }
    void ClickBubble(eng::GameObject&) override {}
    void SetAirPlaneBubbleFullForTutorial() override {}
    void SetGatherNeedNumForTutorial() override {}
    void ResumeGatherNeedNumForTutorial() override {}
    TutorialGatherBubble GatherBubble() override { return {}; }
    // Stays 0, so a count taken earlier and compared later shows no new start.
    int AirplaneEventsStarted() override { return 0; }
    // Null means there is nothing to subscribe to, so callers must check before adding a handler.
    PlainEvent* AirplaneNotMadeEvent() override { return nullptr; }
    eng::GameObject* AirplaneObject(Airplane*) override { return nullptr; }
    void SetAirplaneIsTutorial(eng::GameObject&) override {}
    void SetAirplaneSortingLayer(eng::GameObject&, const std::string&) override {}
    void ResumeAirplaneSortingLayer(eng::GameObject&) override {}
    PlainEvent* JumpCompleteEvent(eng::GameObject&) override { return nullptr; }
    void ContinueForTutorial(eng::GameObject&) override {}
};

template <>
struct TutorialUnwiredDefault<ITutorialAirPlane> {
    using type = TutorialAirPlaneUnwired;
};

}  // namespace game
