#pragma once
#include "game/features/events/GuestBubbleSubMgrBase.h"

namespace game {

// The common bubbles (a line of guest talk, a few points of praise), drawn for guests as they are created.
class GuestCommonBubbleMgr : public GuestBubbleSubMgrBase {
public:
    GuestBubbleEnum ShouldShowBubble() override;
    void OnBubbleClick(IBubbleView* bubble) override;
    // The chance of a bubble for the number of guests carrying one.
    float GetOdds() const;
    GuestBubbleEnum RandomOneBubbleType() const;
    // The weights of Word and PraiseValue at a star count.
    static std::pair<int, int> WeightsAtStars(int stars);
};

}  // namespace game
