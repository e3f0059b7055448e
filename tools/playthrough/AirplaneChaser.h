#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Time.h"
#include "game/core/config/GuestBubbleEnum.h"
#include "game/features/events/Airplane.h"
#include "game/guests/bubbles/GuestBubbleView.h"
#include "game/ui/AirplaneGatherButton.h"
#include "tools/playthrough/ButtonTapper.h"
#include "tools/playthrough/ParkTapper.h"
#include "tools/playthrough/PlayerHands.h"
#include "tools/playthrough/ScreenReading.h"

namespace playthrough {

// The money airplane as a player takes part in it: taps the airplane bubbles guests carry, taps the side
// column's airplane bubble once it reads full, and taps the flyer over and over while it flies.
class AirplaneChaser {
public:
    using Note = std::function<void(const std::string&)>;

    AirplaneChaser(PlayerHands& hands, ParkTapper& park, ButtonTapper& buttons, Note note)
        : hands_(hands), park_(park), buttons_(buttons), note_(std::move(note)) {}

    // One look for the flyer, a full gather bubble or a guest's airplane bubble; false when none called for a tap.
    bool Act() {
        if (ChaseFlyer()) return true;
        if (StartAirplane()) return true;
        if (eng::Time::unscaledTime < nextBubbleLook_) return false;
        nextBubbleLook_ = eng::Time::unscaledTime + kBubbleGap;
        for (game::GuestBubbleView* bubble : eng::GameObject::FindObjectsOfType<game::GuestBubbleView>())
            if (bubble->GetGuestBubbleType() == game::GuestBubbleEnum::AirPlane && screen::Shown(&bubble->gameObject()) &&
                park_.Tap(bubble->gameObject())) {
                ++bubblesTapped_;
                Noted("airplane: a guest's bubble");
                return true;
            }
        return false;
    }

    int flyersTapped() const { return flyersTapped_; }
    int bubblesTapped() const { return bubblesTapped_; }

private:
    static constexpr double kBubbleGap = 5;  // seconds between looks for airplane bubbles over guests
    static constexpr int kTapsAtMost = 40;    // taps on one flyer (it leaves after thirty)
    static constexpr int kBetweenTaps = 3;    // frames between two taps on the flyer

    // The full bubble reads "Claim" in place of its "collected / needed" count.
    bool StartAirplane() {
        game::AirplaneGatherButton* gather = game::AirplaneGatherButton::instance;
        if (!gather || !screen::Usable(gather->btn)) return false;
        const std::string count = screen::Read(gather->proTxt);
        if (count.empty() || count.find(" / ") != std::string::npos) return false;
        const eng::GameObject& button = gather->btn->gameObject();
        const eng::Vector2 at = PlayerHands::VisiblePoint(button);
        if (!PlayerHands::OnScreen(at) || !PlayerHands::Uncovered(button, at)) return false;
        Noted("airplane: the full gather bubble");
        return buttons_.Tap(gather->btn);
    }

    // Taps the flyer while it flies (not during its opening jump, not once it speeds away).
    bool ChaseFlyer() {
        for (game::Airplane* found : eng::GameObject::FindObjectsOfType<game::Airplane>()) {
            const eng::Ref<game::Airplane> flyer(found);
            if (!found->IsFlying() || found->IsLeaving()) continue;
            if (found != lastFlyer_.Get()) ++flyersTapped_;  // one chased again after it got away counts once
            lastFlyer_ = flyer;
            int taps = 0;
            for (; taps < kTapsAtMost && flyer && flyer->IsFlying() && !flyer->IsLeaving(); ++taps) {
                const eng::BoxCollider2D* box = flyer->boxCollider2D.Get();
                if (!box) break;
                const eng::Vector2 at = PlayerHands::WorldToScreen(box->transform().TransformPoint({box->offset.x, box->offset.y, 0}));
                if (!PlayerHands::OnScreen(at) || !ParkTapper::NearMiddle(at)) {
                    if (!park_.Tap(flyer->gameObject())) break;  // brings it to the middle and taps it once
                    continue;
                }
                hands_.Tap(at);
                hands_.Wait(kBetweenTaps);
            }
            Noted("airplane: " + std::to_string(taps) + " taps on the flyer" +
                  (flyer ? ", " + std::to_string(flyer->GetClickTimes()) + " paid" : std::string()));
            return true;
        }
        return false;
    }

    void Noted(const std::string& line) {
        if (note_) note_(line);
    }

    PlayerHands& hands_;
    ParkTapper& park_;
    ButtonTapper& buttons_;
    Note note_;
    eng::Ref<game::Airplane> lastFlyer_;
    double nextBubbleLook_ = 0;
    int flyersTapped_ = 0;
    int bubblesTapped_ = 0;
};

}  // namespace playthrough
