#pragma once
#include "game/ui/GatherButton.h"

namespace game {

// The publicity gather bubble: a tap on a full one starts the publicity event and opens its window.
class PublicityGatherButton : public GatherButton {
public:
    void MInit() override {
        type = DynamicBubbleType::PublicityBubble;
        GatherButton::MInit();
    }
    void ViewAfterComplete() override { PlayBubbleView(); }
    void SetPublicityGatherProNum() { RefreshCounts(); }

protected:
    void RefreshCounts() override;
    bool TryStartEvent() override;
    void OnEventStarted() override;
};

}  // namespace game
