#pragma once
#include "game/ui/GatherButton.h"

namespace game {

// The airplane gather bubble: a tap on a full one starts the money airplane.
class AirplaneGatherButton : public GatherButton {
public:
    static inline AirplaneGatherButton* instance = nullptr;

    void Awake() override {
        instance = this;
        GatherButton::Awake();
    }
    void OnDestroy() override {
        if (instance == this) instance = nullptr;
        GatherButton::OnDestroy();
    }
    void MInit() override {
        type = DynamicBubbleType::AirplaneBubble;
        GatherButton::MInit();
    }
    void ViewAfterComplete() override { PlayBubbleView(); }
    void SetAirplaneGatherProNum() { RefreshCounts(); }
    // The airplane tutorial asks for one bubble only, and gives the day's target back afterwards.
    void SetNeedNumForTutorial();
    void ResumeNeedNumForTutorial();

protected:
    void RefreshCounts() override;
    bool TryStartEvent() override;

private:
    int originNeedNum = 0;
};

}  // namespace game
