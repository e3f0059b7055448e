#pragma once
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "game/features/orders/materials/GatherMaterialArchitecture.h"
#include "game/features/orders/materials/GatherMaterialItem.h"
#include "game/features/orders/materials/GatherMaterialItemMgr.h"
#include "game/features/orders/materials/GatherMaterialPlaceItem.h"
#include "game/features/orders/materials/GatherMaterialPlaceMgr.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "tools/playthrough/ButtonTapper.h"
#include "tools/playthrough/ParkTapper.h"
#include "tools/playthrough/ScreenReading.h"

namespace playthrough {

// Material gathering as a player does it: taps a gathering site whose bubble asks for it (a site to build, pits
// standing idle) or whose look shows something to collect; in the site's window collects what is finished, opens
// the next pit when it costs little, and starts a gathering in every idle pit, materials the orders lack first.
class MaterialGatherer {
public:
    using Note = std::function<void(const std::string&)>;
    using Coins = std::function<double()>;

    MaterialGatherer(ParkTapper& park, ButtonTapper& buttons, Coins coins, Note note)
        : park_(park), buttons_(buttons), coins_(std::move(coins)), note_(std::move(note)) {}

    // A tap on a site that calls for one; false when none does.
    bool Act() {
        const double now = eng::Time::unscaledTime;
        if (now < nextLook_) return false;
        nextLook_ = now + kLookGap;
        for (game::GatherMaterialArchitecture* site : eng::GameObject::FindObjectsOfType<game::GatherMaterialArchitecture>()) {
            const bool asks = screen::Shown(site->bubbleObj) &&
                              (screen::Shown(site->haveNotWorkObj) || screen::Shown(site->unBuildObj));
            if (!asks && !screen::Shown(site->haveGain)) continue;
            double& again = siteAgain_[site->gameObject().name()];
            if (now < again) continue;
            again = now + kSiteGap;
            if (park_.Tap(site->gameObject())) {
                Noted("materials: the site " + site->gameObject().name());
                windowTaps_ = 0;
                return true;
            }
        }
        return false;
    }

    // One step in the gathering window; false when nothing is left to do there (the window may close).
    bool Work(game::GatherMaterialWindow& w) {
        if (++windowTaps_ > kWindowTapsAtMost) return false;  // taps that change nothing: leave
        const std::vector<game::GatherMaterialPlaceItem*> pits = Pits(w);
        for (game::GatherMaterialPlaceItem* pit : pits)
            if (screen::Shown(pit->borderObj) && buttons_.Tap(w.gainBtn)) {
                ++collections_;
                Noted("materials: collected");
                return true;
            }
        for (game::GatherMaterialPlaceItem* pit : pits) {
            const std::string price = screen::Shown(pit->lockIcon) ? screen::Read(pit->coinTxt) : std::string();
            if (price.empty() || screen::Amount(price) > coins_() * kPitShare || !buttons_.Tap(pit->btn)) continue;
            Noted("materials: opened a pit for " + price);
            return true;
        }
        int idle = 0;
        for (game::GatherMaterialPlaceItem* pit : pits)
            if (Idle(*pit)) ++idle;
        if (idle == 0) return false;
        game::GatherMaterialItem* pick = Pick(w);
        if (!pick || !buttons_.Tap(pick->btn)) return false;
        ++gatherings_;
        Noted("materials: a gathering started");
        return true;
    }

    int gatherings() const { return gatherings_; }
    int collections() const { return collections_; }

private:
    static constexpr double kLookGap = 10;     // seconds between looks at the sites
    static constexpr double kSiteGap = 60;     // seconds before the same site is tapped again
    static constexpr double kPitShare = 0.25;  // a pit is opened when it costs at most this share of the coins
    static constexpr int kWindowTapsAtMost = 12;

    static std::vector<game::GatherMaterialPlaceItem*> Pits(game::GatherMaterialWindow& w) {
        std::vector<game::GatherMaterialPlaceItem*> pits;
        if (game::GatherMaterialPlaceMgr* board = w.gmpMgr.Get())
            for (const auto& pit : board->places)
                if (screen::Shown(pit)) pits.push_back(pit.Get());
        return pits;
    }

    // An idle pit shows its empty picture only: no lock, no progress bar, no finished frame.
    static bool Idle(const game::GatherMaterialPlaceItem& pit) {
        return !screen::Shown(pit.lockIcon) && !screen::Shown(pit.progressBarBg) && !screen::Shown(pit.borderObj);
    }

    // An open material (it shows its gathering time, no experience to reach): one the orders lack first, else the
    // open ones in turn.
    game::GatherMaterialItem* Pick(game::GatherMaterialWindow& w) {
        std::vector<game::GatherMaterialItem*> open;
        if (game::GatherMaterialItemMgr* list = w.GmItemMgr.Get())
            for (const auto& material : list->materials) {
                game::GatherMaterialItem* m = material.Get();
                if (!m || !screen::Usable(m->btn) || screen::Shown(m->expTxt) ||
                    screen::Read(m->viewTimeTxt).find_first_of("0123456789") == std::string::npos)
                    continue;
                if (screen::Shown(m->needIconObj)) return m;
                open.push_back(m);
            }
        if (open.empty()) return nullptr;
        return open[turn_++ % open.size()];
    }

    void Noted(const std::string& line) {
        if (note_) note_(line);
    }

    ParkTapper& park_;
    ButtonTapper& buttons_;
    Coins coins_;
    Note note_;
    double nextLook_ = 0;
    std::map<std::string, double> siteAgain_;
    int windowTaps_ = 0;
    size_t turn_ = 0;
    int gatherings_ = 0;
    int collections_ = 0;
};

}  // namespace playthrough
