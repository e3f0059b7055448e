#pragma once
#include <vector>

#include "game/core/config/GuestBubbleEnum.h"
#include "game/features/events/IBubbleGuest.h"
#include "game/features/events/IBubbleView.h"
#include "game/features/events/SeamRef.h"

namespace game {

using BubbleGuestRef = SeamRef<IBubbleGuest, &IBubbleGuest::BubbleGuestComponent>;
using BubbleViewRef = SeamRef<IBubbleView, &IBubbleView::BubbleViewComponent>;

// The owner of some kinds of guest bubble: the guests carrying one and the bubbles of its kinds on screen.
class GuestBubbleSubMgrBase {
public:
    GuestBubbleSubMgrBase();
    virtual ~GuestBubbleSubMgrBase() = default;

    // Guests now in the park carrying a bubble of these kinds not yet tapped.
    std::vector<BubbleGuestRef> guestWithBubble;
    // The bubble views of these kinds on screen, in the order they were shown.
    std::vector<BubbleViewRef> showingBubbleView;

    // The kind a new guest should carry from this owner, or None.
    virtual GuestBubbleEnum ShouldShowBubble() { return GuestBubbleEnum::None; }
    // A guest carrying one of these kinds has been created.
    virtual void OnGenGuest(IBubbleGuest* guest);
    virtual void OnBubbleShow(IBubbleView* bubble) { showingBubbleView.emplace_back(bubble); }
    virtual void OnBubbleRemove(IBubbleView* bubble);
    virtual void OnBubbleClick(IBubbleView* bubble) = 0;
    // The first bubble on screen still alive; null when none.
    IBubbleView* GetActiveView() const;

protected:
    void RemoveGuest(const IBubbleGuest* guest);
    bool HasGuest(const IBubbleGuest* guest) const;
    bool IsShowingFor(const IBubbleGuest* guest) const;
    // Keeps the guest until it leaves or its bubble is tapped; onLeave runs when it leaves first.
    void FollowGuest(IBubbleGuest* guest, std::function<void(const IBubbleGuest*)> onLeave = {});
};

}  // namespace game
