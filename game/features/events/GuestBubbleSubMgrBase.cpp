/*
 * Tracks two lists: guests still carrying a bubble, and bubble views on screen. A guest enters
 * through FollowGuest and is dropped by RemoveGuest, either from its own remove event or from a
 * subclass handling a tap. Entries can outlive what they point to, so views are tested for null
 * before use.
 */
#include "game/features/events/GuestBubbleSubMgrBase.h"

#include <algorithm>

namespace game {
namespace {

// More guests and bubbles than a full park has at once: the lists are filled and emptied all through play.
constexpr size_t kListRoom = 64;

}  // namespace

GuestBubbleSubMgrBase::GuestBubbleSubMgrBase() {
    guestWithBubble.reserve(kListRoom);
    showingBubbleView.reserve(kListRoom);
}

void GuestBubbleSubMgrBase::OnGenGuest(IBubbleGuest* guest) { FollowGuest(guest); }

void GuestBubbleSubMgrBase::FollowGuest(IBubbleGuest* guest, std::function<void(const IBubbleGuest*)> onLeave) {
    if (!guest) return;
    guestWithBubble.emplace_back(guest);
    const IBubbleGuest* key = guest;
    // The listener holds this manager by plain pointer, so the manager must outlive the guests it
    // follows.
    guest->GuestRemoveEvent().AddListener(eng::Delegate<Guest*>::Static("guestBubble", [this, key, onLeave](Guest*) {
        // Asked before the removal: a tapped guest is already off the list, and onLeave must stay
        // silent for it.
        const bool carried = HasGuest(key);
        RemoveGuest(key);
        if (carried && onLeave) onLeave(key);
    }));
}

void GuestBubbleSubMgrBase::RemoveGuest(const IBubbleGuest* guest) {
    std::erase_if(guestWithBubble, [guest](const BubbleGuestRef& ref) { return ref.Is(guest); });
}

bool GuestBubbleSubMgrBase::HasGuest(const IBubbleGuest* guest) const {
    return std::any_of(guestWithBubble.begin(), guestWithBubble.end(),
                       [guest](const BubbleGuestRef& ref) { return ref.Is(guest); });
}

bool GuestBubbleSubMgrBase::IsShowingFor(const IBubbleGuest* guest) const {
    return std::any_of(showingBubbleView.begin(), showingBubbleView.end(), [guest](const BubbleViewRef& ref) {
        IBubbleView* view = ref.Get();
        return view && view->GetBubbleGuest() == guest;
    });
}

void GuestBubbleSubMgrBase::OnBubbleRemove(IBubbleView* bubble) {
    // Entries whose view has died go out together with the removed one.
    std::erase_if(showingBubbleView, [bubble](const BubbleViewRef& ref) { return ref.Is(bubble) || !ref.Get(); });
}

IBubbleView* GuestBubbleSubMgrBase::GetActiveView() const {
    for (const BubbleViewRef& ref : showingBubbleView)
        if (IBubbleView* view = ref.Get()) return view;
    return nullptr;
}

}  // namespace game
