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

// The belt queue's head at a fixed point, until the beginner slope's zone is built.
class FakeZones : public game::ITutorialZones {
public:
    eng::Vector3 point{8, -9, 0};
    std::vector<std::string> accepted;
    eng::Vector3 GetQueueFirstPointForTutorial() override { return point; }
    void AcceptGuestInFirstLineUpPointForTutorial(eng::GameObject& guest) override { accepted.push_back(guest.name()); }
};

// Records the spawning switch, until the guest generator is built.
// The scripted guest is a plain object standing in for the pooled guest; what is asked of it is recorded.
class RecordingGuests : public game::ITutorialGuests {
public:
    std::vector<bool> canGenGuest;
    std::vector<std::string> calls;
    eng::GameObject* guest = nullptr;
    int sentinel = 0;
    game::Guest* GuestPointer() { return reinterpret_cast<game::Guest*>(&sentinel); }

    void SetCanGenGuest(bool on) override { canGenGuest.push_back(on); }
    eng::GameObject* GenOneGuestByBehaviourForTutorial2() override {
        guest = eng::GameObject::Create("ScriptedGuest");
        guest->transform().SetPosition(eng::Vector3{8, -9, 0});
        calls.push_back("gen 502");
        return guest;
    }
    void UpdateFacing(eng::GameObject&, bool right) override { calls.push_back(right ? "face right" : "face left"); }
    void SetSortingOrderLayer(eng::GameObject&, const std::string& layer) override { calls.push_back("layer " + layer); }
    void ResumeSortOrderLayer(eng::GameObject&) override { calls.push_back("layer back"); }
    void WalkStraightOnFootBy(eng::GameObject&, eng::Vector3) override { calls.push_back("walk"); }
    void CompleteTutorial2Step(eng::GameObject&) override { calls.push_back("502 done"); }
    eng::GameObject* ObjectOf(game::Guest* g) override { return g == GuestPointer() ? guest : nullptr; }
};

}  // namespace tutorial_test
