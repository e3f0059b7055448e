#pragma once
#include <functional>
#include <string>
#include <utility>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/features/orders/orders/GuestUpgradeWindow.h"
#include "game/features/orders/orders/OrderSystemItem.h"
#include "game/features/orders/orders/OrderSystemParticulars.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/orders/orders/OrderSystemZone.h"
#include "tools/playthrough/ButtonTapper.h"
#include "tools/playthrough/ParkTapper.h"
#include "tools/playthrough/ScreenReading.h"

namespace playthrough {

// Orders as a player fills them: now and then opens the order board from the order office in the park, picks a
// tile that shows its order ready, claims it, and takes the reward in the claim window (doubled by an ad when ads
// are taken). The board opened by the main page's order button has no working close, so the player keeps to the
// office.
class OrderFiller {
public:
    using Note = std::function<void(const std::string&)>;

    OrderFiller(ParkTapper& park, ButtonTapper& buttons, bool takeAds, Note note)
        : park_(park), buttons_(buttons), takeAds_(takeAds), note_(std::move(note)) {}

    // Opens the board when it is time to look again; false when it is not, or the board cannot be reached.
    bool Act() {
        if (eng::Time::unscaledTime < nextLook_) return false;
        nextLook_ = eng::Time::unscaledTime + kLookGap;
        game::OrderSystemZone* office = game::OrderSystemZone::instance;
        if (!office || !screen::Shown(office->unLockZoneObj) || !park_.Tap(office->gameObject())) return false;
        Noted("orders: the order office");
        return true;
    }

    // One step on the board: select a ready order, or claim the selected one; false when no order is ready.
    bool Work(game::OrderSystemWindow& w) {
        game::OrderSystemParticulars* details = w.particularsMgr.Get();
        for (game::OrderSystemItem* tile : w.gameObject().GetComponentsInChildren<game::OrderSystemItem>()) {
            if (screen::Shown(tile->tickCanGainObj) && details) {
                const std::string reward = screen::Read(tile->coinNumTxt);
                if (!buttons_.Tap(details->gainBtn)) continue;
                Noted("orders: claimed " + reward);
                return true;
            }
            if (screen::Shown(tile->canGainObj) && buttons_.Tap(tile->tickBtn)) return true;
        }
        return false;
    }

    // The claim window: the reward, doubled when ads are taken.
    bool Claim(game::GuestUpgradeWindow& w) {
        if ((takeAds_ && buttons_.Tap(w.doubleGainBtn)) || buttons_.Tap(w.gainBtn)) {
            ++filled_;
            return true;
        }
        return false;
    }

    int filled() const { return filled_; }

private:
    static constexpr double kLookGap = 180;  // seconds between looks at the order board

    void Noted(const std::string& line) {
        if (note_) note_(line);
    }

    ParkTapper& park_;
    ButtonTapper& buttons_;
    bool takeAds_;
    Note note_;
    double nextLook_ = 0;
    int filled_ = 0;
};

}  // namespace playthrough
