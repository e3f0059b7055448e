#pragma once
#include "game/ui/EventBubbleBase.h"

namespace game {

// The star bubble: offers full praise for a rewarded ad.
class StarBubble : public EventBubbleBase {
public:
    static inline StarBubble* instance = nullptr;

    void Awake() override;
    void OnDestroy() override;
    // Also starts the bubble's own endless 1.2 -> 1 breathing.
    void Init() override;

protected:
    void OnButtonClicked() override;
};

}  // namespace game
