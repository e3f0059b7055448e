#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "game/guests/GuestEmojiMoment.h"

namespace eng {
class GameObject;
}

namespace game {

class Guest;
class GuestEmojiRenderer;

// An emoji guest's reactions: the one moment of its visit it reacts to, chosen from its itinerary, and the emoji
// shown when that moment comes.
class GuestEmojiCtrl : public std::enable_shared_from_this<GuestEmojiCtrl> {
public:
    static constexpr float kLocalHeight = 1.5f;
    explicit GuestEmojiCtrl(Guest* guest) : guest(guest) {}
    // Chooses the moment and listens to the guest's moments.
    void Init();
    void OnMoment(GuestEmojiMoment moment);
    void Remove();
    const std::vector<GuestEmojiMoment>& WillShowEmojiMoment() const { return willShowEmojiMoment; }
    GuestEmojiRenderer* Shown() const;

private:
    Guest* guest;
    int life = 0;
    std::vector<GuestEmojiMoment> willShowEmojiMoment;
    eng::Ref<GuestEmojiRenderer> guestEmojiRenderer;
    // The renderer's showing number when it was placed over this guest.
    unsigned shownShowing = 0;
    bool requested = false;
    void TryStartEmoji(GuestEmojiMoment moment);
    // Puts the new emoji over the guest, or lets it go when the visit it was asked for is over.
    void Place(eng::GameObject* obj, GuestEmojiMoment moment, int forLife);
};

}  // namespace game
