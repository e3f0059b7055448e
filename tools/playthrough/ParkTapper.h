#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/ui/EventSystem.h"
#include "tools/playthrough/PlayerHands.h"

namespace playthrough {

// Taps an object of the park the way a player reaches it: drags the park until the object's tappable box is near
// the middle of the screen; when drags cannot bring it on screen (the park's edge stops the camera at this zoom),
// pinches the park out, drags again, taps, and pinches back in.
class ParkTapper {
public:
    using Note = std::function<void(const std::string&)>;

    ParkTapper(PlayerHands& hands, Note note) : hands_(hands), note_(std::move(note)) {}

    bool Tap(eng::GameObject& target) {
        // Held by reference: what the player drags towards may fly off and be gone (a refused balloon).
        const eng::Ref<eng::BoxCollider2D> box(target.GetComponentInChildren<eng::BoxCollider2D>());
        if (!box) return false;
        auto where = [&box] {
            const eng::BoxCollider2D* b = box.Get();
            return b ? PlayerHands::WorldToScreen(b->transform().TransformPoint({b->offset.x, b->offset.y, 0}))
                     : eng::Vector2{-1, -1};
        };
        DragTowards(box, where);
        if (!box) return false;
        float zoomedTo = 0;  // the view's scale after a pinch out, 0 when the player did not pinch
        if (!PlayerHands::OnScreen(where())) {
            const float before = PixelsPerUnit();
            hands_.Pinch(PlayerHands::ScreenCentre(), kPinchFrom, kPinchFrom - kPinchBy);
            hands_.Wait(kAfterMove);
            if (PixelsPerUnit() < before) {
                zoomedTo = PixelsPerUnit();
                Noted("park: pinched out towards " + target.name());
                DragTowards(box, where);
            }
        }
        if (!box) {
            ZoomBack(zoomedTo);
            return false;
        }
        // The park's edge may keep the object under a button of the main page: a part of it nothing covers.
        const eng::Vector2 free = Uncovered(*box.Get(), target);
        if (!PlayerHands::OnScreen(free)) {
            const eng::Vector2 at = where();
            const auto hits = eng::EventSystem::RaycastAll(at);
            Noted("park: " + target.name() + " at " + std::to_string(std::lround(at.x)) + "," +
                  std::to_string(std::lround(at.y)) + " shows under " +
                  (hits.empty() ? std::string("nothing") : hits.front().gameObject->name()));
            ZoomBack(zoomedTo);
            return false;
        }
        hands_.Tap(free);
        hands_.Wait(kSettle);
        ZoomBack(zoomedTo);
        return true;
    }

    // A point of the tappable box with nothing of the interface on top but the object's own parts (its bubble);
    // off the screen when there is none.
    static eng::Vector2 Uncovered(const eng::BoxCollider2D& box, const eng::GameObject& target) {
        const eng::Transform& t = box.transform();
        for (const float fy : {0.0f, -0.35f, 0.35f})
            for (const float fx : {0.0f, -0.35f, 0.35f}) {
                const eng::Vector2 at = PlayerHands::WorldToScreen(
                    t.TransformPoint({box.offset.x + box.size.x * fx, box.offset.y + box.size.y * fy, 0}));
                if (!PlayerHands::OnScreen(at)) continue;
                const auto hits = eng::EventSystem::RaycastAll(at);
                if (hits.empty() || PlayerHands::Uncovered(target, at)) return at;
            }
        return {-1, -1};
    }

    static bool NearMiddle(eng::Vector2 at) {
        const eng::Vector2 m = PlayerHands::ScreenCentre();
        return std::fabs(at.x - m.x) < m.x * 0.5f && std::fabs(at.y - m.y) < m.y * 0.5f;
    }

    // How many screen pixels one unit of the park spans: how far the view is zoomed in.
    static float PixelsPerUnit() {
        return (PlayerHands::WorldToScreen({1, 0, 0}) - PlayerHands::WorldToScreen({0, 0, 0})).Magnitude();
    }

private:
    static constexpr int kDrags = 4;         // drags towards an object before the player thinks again
    static constexpr int kAfterMove = 10;    // frames for the park to settle after a drag or a pinch
    static constexpr int kSettle = 23;       // frames for what a tap opens
    static constexpr float kPinchFrom = 560; // finger spread at the start of a pinch out, pixels
    static constexpr float kPinchBy = 300;   // how much closer the fingers come

    template <class Where>
    void DragTowards(const eng::Ref<eng::BoxCollider2D>& box, Where&& where) {
        const eng::Vector2 middle = PlayerHands::ScreenCentre();
        eng::Vector2 at = where();
        for (int attempt = 0; attempt < kDrags && box && !NearMiddle(at); ++attempt) {
            eng::Vector2 move = middle - at;
            move.x = std::clamp(move.x, -middle.x * 0.8f, middle.x * 0.8f);
            move.y = std::clamp(move.y, -middle.y * 0.6f, middle.y * 0.6f);
            const eng::Vector2 shift = FreeStart(middle - move * 0.5f);
            hands_.Drag(middle - move * 0.5f + shift, middle + move * 0.5f + shift);
            hands_.Wait(kAfterMove);
            at = where();
        }
    }

    // A drag that starts on the interface moves no camera: the drag is shifted up or down until its first point
    // lies on the park.
    static eng::Vector2 FreeStart(eng::Vector2 from) {
        for (const float dy : {0.0f, 150.0f, -150.0f, 300.0f, -300.0f, 450.0f, -450.0f}) {
            const eng::Vector2 at{from.x, from.y + dy};
            if (PlayerHands::OnScreen(at) && !eng::EventSystem::IsPointOverUI(at)) return {0, dy};
        }
        return {0, 0};
    }

    // The pinch back in, while the view still shows the zoom the player left it at (what the tap opened may have
    // moved the camera on its own).
    void ZoomBack(float zoomedTo) {
        if (zoomedTo <= 0 || std::fabs(PixelsPerUnit() - zoomedTo) > 0.5f) return;
        hands_.Pinch(PlayerHands::ScreenCentre(), kPinchFrom - kPinchBy, kPinchFrom);
        hands_.Wait(kAfterMove);
    }

    void Noted(const std::string& line) {
        if (note_) note_(line);
    }

    PlayerHands& hands_;
    Note note_;
};

}  // namespace playthrough
