#pragma once
#include "game/ui/GatherButton.h"

namespace game {

// The publicity gather bubble: a tap on a full one starts the publicity event and opens its window.
class PublicityGatherButton : public GatherButton {
public:
    void MInit() override;
    void SetPublicityGatherProNum();
    void PlayBubbleView() override;
    void ViewAfterComplete() override { PlayBubbleView(); }
    void OnBtn() override;
};

}  // namespace game
