#pragma once
#include "game/ui/EventBubbleBase.h"

namespace game {

// The school-bus bubble: announces the school bus and hands the tap to the school-bus event.
class SchoolGuestBubble : public EventBubbleBase {
public:
    static inline SchoolGuestBubble* instance = nullptr;

    void Awake() override {
        instance = this;
        EventBubbleBase::Awake();
    }
    void OnDestroy() override;

protected:
    void OnButtonClicked() override;
};

}  // namespace game
