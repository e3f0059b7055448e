#pragma once
#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/orders/GuestUpgradeWindow.h"
#include "game/features/orders/orders/OrderSystemWindow.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellConfirmWindow.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/features/events/hotsell/HotSellPage1.h"
#include "game/features/events/schoolbus/SchoolBus.h"
#include "game/park/zones/mailbox/DeviceMailBox.h"
#include "game/treasurehunt/TreasureHuntChessItem.h"
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"
#include "game/treasurehunt/TreasureHuntWindow.h"
#include "game/park/zones/mascot/DeviceMascot.h"
#include "game/park/zones/storecoin/DeviceStoreCoinPropertyHandler.h"
#include "game/park/zones/storecoin/SceneProgressBubble.h"
#include "game/tutorial/TutorialOverlay.h"
#include "game/ui/OfflineProfitWindow.h"
#include "game/ui/Plot.h"
#include "game/ui/TopBar.h"
#include "game/ui/maintask/MainTaskButton.h"
#include "game/ui/maintask/MainTaskWindow.h"
#include "game/ui/upgrade/BottomButtonBar.h"
#include "game/ui/upgrade/BuildingDetailWindow.h"
#include "game/ui/upgrade/BuildingDetailWindowCanUpgradePropertyItem.h"
#include "game/ui/upgrade/DeviceDetailWindow.h"
#include "game/ui/upgrade/EvaluationSystemWindow.h"
#include "game/ui/upgrade/UpgradeWindow.h"
#include "game/ui/upgrade/UpgradeWindowAreaPageScrollerItem.h"
#include "game/ui/upgrade/UpgradeWindowBuildingPageScrollerItem.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItem.h"
#include "game/ui/upgrade/UpgradeWindowDevicePageScrollerItemSubItem.h"
#include "tools/playthrough/AirplaneChaser.h"
#include "tools/playthrough/ButtonTapper.h"
#include "tools/playthrough/MaterialGatherer.h"
#include "tools/playthrough/OrderFiller.h"
#include "tools/playthrough/ParkTapper.h"
#include "tools/playthrough/PlayerHands.h"
#include "tools/playthrough/ScreenReading.h"

namespace playthrough {

// A careful player with only a finger: follows the story and the tutorials where they point, answers every window
// (declining ads when told to), taps what the park offers (stored coins, the snowman, the mailbox, the hot-sell
// balloon, the school bus), takes part in the money airplane, gathers materials and fills orders, claims finished
// main tasks, raises the park rating when the top bar offers it, and goes shopping in the upgrade window for the
// cheapest thing it can pay for, a zone first. It reads only what is drawn (which parts show, their texts) and
// acts only by taps, drags and pinches.
class ScriptedPlayer {
public:
    using Note = std::function<void(const std::string&)>;

    ScriptedPlayer(PlayerHands& hands, bool takeAds, Note note)
        : hands_(hands),
          takeAds_(takeAds),
          note_(std::move(note)),
          park_(hands, note_),
          buttons_(hands, note_),
          airplanes_(hands, park_, buttons_, note_),
          gatherer_(park_, buttons_, [] { return Coins(); }, note_),
          orders_(park_, buttons_, takeAds, note_) {}

    // One look at the screen and whatever it calls for; false when there was nothing to do.
    bool Act() {
        if (FollowStory() || FollowTutorial()) return true;
        if (eng::GameObject* window = TopWindow()) return AnswerWindow(*window);
        if (airplanes_.Act() || TapParkOffers() || ClaimMainTask() || RaiseRating()) return true;
        if (gatherer_.Act() || orders_.Act()) return true;
        if (eng::Time::unscaledTime >= nextShopping_) return GoShopping();
        return false;
    }

    int purchases() const { return purchases_; }
    int collections() const { return collections_; }
    double lastPurchaseTime() const { return lastPurchase_; }
    // The last look into the upgrade window found nothing left to buy (every zone, building and device at its top).
    bool nothingLeft() const { return nothingLeft_; }
    const AirplaneChaser& airplanes() const { return airplanes_; }
    const MaterialGatherer& gatherer() const { return gatherer_; }
    const OrderFiller& orders() const { return orders_; }

private:
    static constexpr float kShoppingGap = 5;   // seconds between looks into the upgrade window with nothing bought
    static constexpr int kSettle = 23;         // frames for a window's opening or a page to build
    static constexpr double kZoneWorth = 4;     // a zone is worth saving for over an upgrade a quarter of its price
    static constexpr double kOutOfReachFor = 600;  // seconds an offer the list could not be scrolled to is left alone
    static constexpr double kLongMask = 20;     // seconds under a mask with nothing to tap before it is worth a note
    static constexpr float kFingerReach = 120;  // pixels from the finger to the button it points at
    static constexpr int kFingerRetries = 3;    // taps where the finger points, with nothing changing, before trying beside it
    static constexpr int kStuckNote = 100;      // taps on a window that stays before the player says so again
    static constexpr size_t kHuntStride = 7;    // tiles between two turned in a treasure hunt
    static constexpr int kStillGap = 4;         // frames between two looks at a window's buttons
    static constexpr int kStillLooks = 25;      // looks before the player taps a window that keeps moving

    // The intro story: tap its full-screen button whenever it waits for one (its scratch page moves on by itself).
    bool FollowStory() {
        for (game::Plot* plot : eng::GameObject::FindObjectsOfType<game::Plot>()) {
            if (!screen::Shown(&plot->gameObject())) continue;
            if (screen::Usable(plot->fullScreenBtn)) {
                Noted("story: a tap");
                hands_.Tap(PlayerHands::ScreenCentre());
            } else {
                hands_.Wait(kSettle);
            }
            return true;
        }
        return false;
    }

    // A tutorial shows a finger on its target, a hole to tap through or a word to tap away.
    bool FollowTutorial() {
        for (game::TutorialOverlay* overlay : eng::GameObject::FindObjectsOfType<game::TutorialOverlay>()) {
            if (screen::Shown(overlay->finger)) {
                const eng::Vector2 at = PointedAt(*overlay);
                fingerTaps_ = (at - fingerAt_).Magnitude() < 2 ? fingerTaps_ + 1 : 0;
                fingerAt_ = at;
                // A finger whose target does not answer: the tutorial may wait for a tap anywhere instead.
                if (fingerTaps_ >= kFingerRetries && screen::Usable(overlay->fullScreenClickMask)) {
                    const eng::Vector2 beside = PlayerHands::VisiblePoint(overlay->fullScreenClickMask->gameObject());
                    Noted("tutorial: the finger's target does not answer; a tap at " + Text(beside.x) + "," + Text(beside.y));
                    hands_.Tap(beside);
                    hands_.Wait(kSettle);
                    return true;
                }
                Noted("tutorial: the finger at " + Text(at.x) + "," + Text(at.y));
                hands_.Tap(at);
                hands_.Wait(kSettle);
                return true;
            }
            if (screen::Usable(overlay->fullScreenClickMask)) {
                Noted("tutorial: " + (screen::Shown(overlay->wordText) ? overlay->wordText->text : std::string("a tap anywhere")));
                hands_.Tap(PlayerHands::ScreenCentre());
                return true;
            }
            if (screen::Shown(overlay->clickMaskParent)) {
                const eng::Vector2 at = HoleCentre(*overlay);
                Noted("tutorial: the hole at " + Text(at.x) + "," + Text(at.y));
                hands_.Tap(at);
                hands_.Wait(kSettle);
                return true;
            }
            if (eng::Button* bright = LiftedButton(*overlay)) {
                Noted("tutorial: the lifted " + bright->gameObject().name());
                hands_.TapUi(bright->gameObject());
                hands_.Wait(kSettle);
                return true;
            }
            if (overlay->IsMaskShown()) {
                WaitUnderMask();  // a blocking mask with nothing to tap: the tutorial is showing something
                return true;
            }
        }
        maskSince_ = -1;
        maskNoted_ = false;
        return false;
    }

    // Where the finger points: the finger stands beside its target, so a lifted button right by it is what it means.
    static eng::Vector2 PointedAt(game::TutorialOverlay& overlay) {
        const eng::Vector2 finger = PlayerHands::WorldToScreen(overlay.finger->transform().position());
        eng::GameObject* lifted = overlay.fixSortingOrderUIContainer.Get();
        if (!screen::Shown(lifted)) return finger;
        eng::Vector2 best = finger;
        float nearest = kFingerReach;
        for (eng::Button* b : lifted->GetComponentsInChildren<eng::Button>()) {
            if (!screen::Usable(b)) continue;
            const eng::Vector2 at = PlayerHands::UiCentre(b->gameObject());
            if (const float d = (at - finger).Magnitude(); d < nearest) {
                nearest = d;
                best = at;
            }
        }
        return best;
    }

    // A part the tutorial lifted above its dim, with nothing else pointing: the bright button is the one to tap.
    static eng::Button* LiftedButton(game::TutorialOverlay& overlay) {
        eng::GameObject* lifted = overlay.fixSortingOrderUIContainer.Get();
        if (!overlay.IsMaskShown() || !screen::Shown(lifted)) return nullptr;
        for (eng::Button* b : lifted->GetComponentsInChildren<eng::Button>())
            if (screen::Usable(b) && PlayerHands::OnScreen(PlayerHands::UiCentre(b->gameObject()))) return b;
        return nullptr;
    }

    void WaitUnderMask() {
        const double now = eng::Time::unscaledTime;
        if (maskSince_ < 0) maskSince_ = now;
        if (now - maskSince_ >= kLongMask && !maskNoted_) {
            Noted("tutorial: a mask with nothing to tap for " + Text(now - maskSince_) + " s");
            maskNoted_ = true;
        }
        hands_.Wait(kSettle);
    }

    // The hole lies between the four strips around it.
    static eng::Vector2 HoleCentre(const game::TutorialOverlay& overlay) {
        auto edge = [](const eng::Ref<eng::RectTransform>& strip, int corner, bool x) {
            eng::Vector3 c[4];
            strip->GetWorldCorners(c);
            const eng::Vector2 s = PlayerHands::WorldToScreen(c[corner]);
            return x ? s.x : s.y;
        };
        const float left = edge(overlay.leftClickMask, 2, true), right = edge(overlay.rightClickMask, 0, true);
        const float bottom = edge(overlay.downClickMask, 2, false), top = edge(overlay.upClickMask, 0, false);
        return {(left + right) / 2, (bottom + top) / 2};
    }

    static eng::GameObject* TopWindow() {
        game::WindowMgr* windows = game::WindowMgr::instance;
        if (!windows) return nullptr;
        for (auto it = windows->showingWindowList.rbegin(); it != windows->showingWindowList.rend(); ++it)
            if (eng::GameObject* go = it->Get(); screen::Shown(go)) return go;
        return nullptr;
    }

    bool AnswerWindow(eng::GameObject& opened) {
        auto* base = opened.GetComponent<game::WindowBase>();
        if (base && base->IsClosing()) {
            hands_.Wait(kSettle / 2);
            return true;
        }
        const eng::Ref<eng::GameObject> held(&opened);
        hands_.Wait(kSettle);  // let it open before reading it
        if (!screen::Shown(held.Get())) return true;
        WaitForStillButtons(*held.Get());
        if (!screen::Shown(held.Get())) return true;
        eng::GameObject& window = *held.Get();
        if (auto* w = window.GetComponent<game::UpgradeWindow>()) return Shop(*w);
        if (auto* w = window.GetComponent<game::DeviceDetailWindow>()) return BuyDevice(*w);
        if (auto* w = window.GetComponent<game::BuildingDetailWindow>()) return UpgradeBuilding(*w);
        if (auto* w = window.GetComponent<game::OfflineProfitWindow>()) return TakeOfflineProfit(*w);
        if (auto* w = window.GetComponent<game::MainTaskWindow>()) return TakeTaskReward(*w);
        if (auto* w = window.GetComponent<game::EvaluationSystemWindow>()) return JoinRating(*w);
        if (auto* w = window.GetComponent<game::HotSellPage>()) return StartHotSell(*w);
        if (auto* w = window.GetComponent<game::HotSellFinishWindow>()) return TakeOffer(w->acceptBtn, w->adAcceptBtn, window);
        if (auto* w = window.GetComponent<game::HotSellConfirmWindow>()) return TakeOffer(w->acceptBtn, {}, window);
        if (auto* w = window.GetComponent<game::TreasureHuntWindow>()) return PlayTreasureHunt(*w);
        if (auto* w = window.GetComponent<game::GatherMaterialWindow>()) return gatherer_.Work(*w) || CloseWindow(window);
        if (auto* w = window.GetComponent<game::OrderSystemWindow>()) return orders_.Work(*w) || CloseWindow(window);
        if (auto* w = window.GetComponent<game::GuestUpgradeWindow>()) return orders_.Claim(*w) || CloseWindow(window);
        return CloseWindow(window);
    }

    // A window's buttons may still grow or slide in after it opened: the player waits until they stand still.
    void WaitForStillButtons(eng::GameObject& window) {
        const eng::Ref<eng::GameObject> held(&window);
        auto where = [&held] {
            std::vector<eng::Vector2> corners;
            eng::GameObject* w = held.Get();
            if (!w) return corners;
            for (eng::Button* b : w->GetComponentsInChildren<eng::Button>()) {
                if (!screen::Shown(&b->gameObject())) continue;
                eng::Vector3 c[4];
                static_cast<const eng::RectTransform&>(b->transform()).GetWorldCorners(c);
                corners.push_back(PlayerHands::WorldToScreen(c[0]));
                corners.push_back(PlayerHands::WorldToScreen(c[2]));
            }
            return corners;
        };
        std::vector<eng::Vector2> before = where();
        for (int look = 0; look < kStillLooks && screen::Shown(held.Get()); ++look) {
            hands_.Wait(kStillGap);
            std::vector<eng::Vector2> now = where();
            const bool still = now.size() == before.size() &&
                               std::equal(now.begin(), now.end(), before.begin(), [](eng::Vector2 a, eng::Vector2 b) {
                                   return (a - b).Magnitude() < 0.5f;
                               });
            if (still) return;
            before = std::move(now);
        }
    }

    // Any other window: its close (or exit) button, else a mask behind it; when a tap leaves the window open, the next
    // candidate on the next look.
    bool CloseWindow(eng::GameObject& window) {
        std::vector<eng::Button*> closers, masks;
        for (eng::Button* b : window.GetComponentsInChildren<eng::Button>()) {
            if (!screen::Usable(b)) continue;
            std::string name = b->gameObject().name();
            std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
            const bool mask = name.find("mask") != std::string::npos;
            if (!mask && (name.find("close") != std::string::npos || name.find("lose") != std::string::npos ||
                          name.find("exit") != std::string::npos))
                closers.push_back(b);
            else if (mask)
                masks.push_back(b);
        }
        closers.insert(closers.end(), masks.begin(), masks.end());
        auto* base = window.GetComponent<game::WindowBase>();
        if (base && screen::Usable(base->closeMaskBtn) &&
            std::find(closers.begin(), closers.end(), base->closeMaskBtn.Get()) == closers.end())
            closers.push_back(base->closeMaskBtn.Get());
        if (closers.empty()) {
            Noted("no way out of window " + window.name());
            hands_.Wait(45);
            return true;
        }
        closeAttempts_ = &window == lastClosed_.Get() ? closeAttempts_ + 1 : 0;
        lastClosed_ = eng::Ref<eng::GameObject>(&window);
        eng::Button* chosen = closers[static_cast<size_t>(closeAttempts_) % closers.size()];
        if (closeAttempts_ < static_cast<int>(closers.size()) || closeAttempts_ % kStuckNote == 0)
            Noted("closing " + window.name() + " by " + chosen->gameObject().name() +
                  (closeAttempts_ > 0 ? " (tap " + std::to_string(closeAttempts_ + 1) + ")" : ""));
        hands_.TapUi(chosen->gameObject());
        hands_.Wait(kSettle);
        return true;
    }

    bool TapButton(const eng::Ref<eng::Button>& button) { return buttons_.Tap(button); }

    static double Coins() {
        game::TopBar* bar = game::TopBar::instance;
        return bar ? screen::Amount(bar->coinValueText) : 0;
    }

    // ---- shopping in the upgrade window ----

    bool GoShopping() {
        game::BottomButtonBar* bar = game::BottomButtonBar::instance;
        if (!bar || !screen::Usable(bar->upgradeButton)) return false;
        shoppingTab_ = -1;
        hands_.TapUi(bar->upgradeButton->gameObject());
        hands_.Wait(kSettle);
        return true;
    }

    // One look through the three tabs (each page is built when its tab shows): a zone to open is bought at once;
    // otherwise the cheapest device level or building upgrade the coins pay for. One the list cannot be scrolled
    // to is left alone for a while and the next cheapest gets its turn.
    bool Shop(game::UpgradeWindow& w) {
        if (shoppingTab_ >= 0) return LeaveShop(w);
        const double coins = Coins();
        ShowTab(w, game::UpgradeWindow::kZoneTab);
        double nextZone = kNever;  // the price of a zone the experience already allows
        for (auto* row : Rows<game::UpgradeWindowAreaPageScrollerItem>(w, game::UpgradeWindow::kZoneTab)) {
            if (const double before = Coins(); screen::Usable(row->unlockButton)) {
                const std::string name = screen::Read(row->areaNameText);
                if (TapOffer(row->unlockButton.Get(), "zone " + name)) return Bought("zone " + name, before);
            }
            if (screen::Shown(row->canNotUnlockByCoinButton))
                nextZone = std::min(nextZone, screen::Amount(row->canNotUnlockByCoinButtonText));
        }
        ShowTab(w, 1);
        bool buildingsLeft = false;
        std::vector<Offer> offers = BuildingOffers(w, coins, buildingsLeft);
        ShowTab(w, 0);
        const std::vector<Offer> devices = DeviceOffers(w);
        offers.insert(offers.begin(), devices.begin(), devices.end());  // a device before a building at one price
        std::stable_sort(offers.begin(), offers.end(), [](const Offer& a, const Offer& b) { return a.price < b.price; });
        double cheapest = kNever;
        std::string cheapestKey = "none";
        for (const Offer& offer : offers)
            if (!offer.look && offer.price < cheapest) {
                cheapest = offer.price;
                cheapestKey = offer.key;
            }
        Noted("upgrade window: coins " + Text(coins) + ", next zone " + Text(nextZone) + ", cheapest " + cheapestKey +
              " " + Text(cheapest));
        // Nothing with a price on any tab and no building left to look into: the park is as built as it gets.
        nothingLeft_ = nextZone >= kNever && !buildingsLeft &&
                       std::none_of(offers.begin(), offers.end(), [](const Offer& o) { return o.price < kNever; }) &&
                       std::none_of(outOfReach_.begin(), outOfReach_.end(),
                                    [](const auto& left) { return eng::Time::unscaledTime < left.second; });
        // What the coins pay for, cheapest first, unless saving up for the next zone beats an upgrade that costs
        // more than a share of it; then a look at a building not seen lately.
        if (nextZone / kZoneWorth >= cheapest)
            for (const Offer& offer : offers) {
                if (offer.look) continue;
                if (offer.price > coins) break;
                ShowTab(w, offer.tab);
                if (TapOffer(FindOffer(w, offer), offer.key)) return true;
            }
        for (const Offer& offer : offers) {
            if (!offer.look) continue;
            ShowTab(w, offer.tab);
            if (TapOffer(FindOffer(w, offer), offer.key)) return true;
        }
        return LeaveShop(w);
    }

    // Something the upgrade window sells: its tab, what names it on the screen and its price; or a building to
    // look into (its price not known, or its upgrades short of experience when last seen).
    struct Offer {
        int tab = 0;
        std::string key;
        double price = 0;
        bool look = false;
    };

    bool OutOfReach(const std::string& key) const {
        const auto it = outOfReach_.find(key);
        return it != outOfReach_.end() && eng::Time::unscaledTime < it->second;
    }

    // Taps an offer of a list; one the list cannot be scrolled to is remembered as out of reach for a while.
    bool TapOffer(eng::Button* button, const std::string& key) {
        if (!screen::Usable(button)) return false;
        if (TapButton(eng::Ref<eng::Button>(button))) return true;
        Noted("leaving " + key + " for a while");
        outOfReach_[key] = eng::Time::unscaledTime + kOutOfReachFor;
        return false;
    }

    bool LeaveShop(game::UpgradeWindow& w) {
        nextShopping_ = eng::Time::unscaledTime + kShoppingGap;
        return TapButton(w.closeBtn) || CloseWindow(w.gameObject());
    }

    void ShowTab(game::UpgradeWindow& w, int tab) {
        if (w.CurrentTag() == tab) return;
        if (tab < static_cast<int>(w.unSelectedTagButtons.size())) TapButton(w.unSelectedTagButtons[tab]);
        hands_.Wait(kSettle);  // the page builds on the next frame, its rows a little later
    }

    template <class Row>
    static std::vector<Row*> Rows(game::UpgradeWindow& w, int tab) {
        if (tab >= static_cast<int>(w.upgradePages.size()) || !w.upgradePages[tab]) return {};
        eng::GameObject* page = w.upgradePages[tab].Get();
        return page->GetComponentsInChildren<Row>();
    }

    // A device level as the player names it: its device's title and its price (the list draws every level's
    // price, shown or scrolled away).
    static std::string CellKey(const game::UpgradeWindowDevicePageScrollerItem& group,
                               const game::UpgradeWindowDevicePageScrollerItemSubItem& cell) {
        return "device " + (group.deviceGroupName ? group.deviceGroupName->text : std::string()) + " at " +
               (cell.valueText ? cell.valueText->text : std::string());
    }
    static bool HasCoinPrice(const game::UpgradeWindowDevicePageScrollerItemSubItem& c) {
        return c.coinImage && c.coinImage->gameObject().activeSelf() && c.valueText && c.valueText->gameObject().activeSelf();
    }

    // Every device level with a coin price that is not out of reach.
    std::vector<Offer> DeviceOffers(game::UpgradeWindow& w) const {
        std::vector<Offer> offers;
        for (auto* group : Rows<game::UpgradeWindowDevicePageScrollerItem>(w, 0))
            for (auto* cell : group->gameObject().GetComponentsInChildren<game::UpgradeWindowDevicePageScrollerItemSubItem>()) {
                if (!HasCoinPrice(*cell)) continue;
                std::string key = CellKey(*group, *cell);
                if (!OutOfReach(key)) offers.push_back({0, std::move(key), screen::Amount(cell->valueText->text)});
            }
        return offers;
    }

    // Every open building at the price this player remembers; one not looked at yet, or one the coins did not
    // reach and not seen lately (experience may have opened another upgrade), is worth a look. `left` tells whether
    // any open building still has an upgrade to buy (or has not been looked into), listed now or not.
    std::vector<Offer> BuildingOffers(game::UpgradeWindow& w, double coins, bool& left) const {
        std::vector<Offer> offers;
        for (auto* row : Rows<game::UpgradeWindowBuildingPageScrollerItem>(w, 1)) {
            if (!row->unlockPart || !row->unlockPart->activeSelf() || !row->buildingItemNameText) continue;
            const std::string& name = row->buildingItemNameText->text;
            if (OutOfReach(BuildingKey(name))) continue;
            const auto known = buildingPrices_.find(name);
            left = left || known == buildingPrices_.end() || known->second.price < kNever;
            if (known == buildingPrices_.end()) {
                offers.push_back({1, BuildingKey(name), 0, true});
                continue;
            }
            const double price = known->second.price;
            const bool lookedLately = eng::Time::unscaledTime < known->second.lookAgainAt;
            if (price <= coins && lookedLately) continue;  // affordable but short of something else just now
            offers.push_back({1, BuildingKey(name), price, price > coins && !lookedLately});
        }
        return offers;
    }
    static std::string BuildingKey(const std::string& name) { return "building " + name; }

    // The button of an offer on the page now showing.
    eng::Button* FindOffer(game::UpgradeWindow& w, const Offer& offer) const {
        if (offer.tab == 1) {
            for (auto* row : Rows<game::UpgradeWindowBuildingPageScrollerItem>(w, 1))
                if (row->buildingItemNameText && BuildingKey(row->buildingItemNameText->text) == offer.key)
                    return row->buildingDetailButton.Get();
            return nullptr;
        }
        for (auto* group : Rows<game::UpgradeWindowDevicePageScrollerItem>(w, 0))
            for (auto* cell : group->gameObject().GetComponentsInChildren<game::UpgradeWindowDevicePageScrollerItemSubItem>())
                if (HasCoinPrice(*cell) && CellKey(*group, *cell) == offer.key) return cell->showDetailButton.Get();
        return nullptr;
    }

    bool BuyDevice(game::DeviceDetailWindow& w) {
        const bool byAd = screen::Shown(w.upgradeButtonAdImg);
        const std::string name = screen::Read(w.nameText);
        if (const double before = Coins(); (!byAd || takeAds_) && TapButton(w.upgradeButton))
            return Bought("device " + name, byAd ? kNever : before);
        shoppingTab_ = 0;
        return TapButton(w.closeButton) || CloseWindow(w.gameObject());
    }

    bool UpgradeBuilding(game::BuildingDetailWindow& w) {
        const double coins = Coins();
        game::BuildingDetailWindowCanUpgradePropertyItem* cheapest = nullptr;
        double cheapestPrice = kNever, lowestSeen = kNever;
        for (auto* item : w.gameObject().GetComponentsInChildren<game::BuildingDetailWindowCanUpgradePropertyItem>()) {
            if (screen::Usable(item->upgradeButton)) {
                const double price = screen::Amount(item->upgradeButtonValueText);
                lowestSeen = std::min(lowestSeen, price);
                if (price <= coins && price < cheapestPrice) {
                    cheapest = item;
                    cheapestPrice = price;
                }
            } else if (screen::Shown(item->canNotUpgradeButton)) {
                lowestSeen = std::min(lowestSeen, screen::Amount(item->canNotUpgradeButtonValueText));
            }
        }
        const std::string name = screen::Read(w.buildingNameText);
        if (cheapest && TapButton(cheapest->upgradeButton)) {
            buildingPrices_.erase(name);
            return Bought("building " + name, coins);
        }
        // Remembered until the coins reach it, looked at again now and then (experience may be what is short).
        buildingPrices_[name] = {lowestSeen, eng::Time::unscaledTime + 120};
        shoppingTab_ = 1;
        return TapButton(w.CloseButton) || CloseWindow(w.gameObject());
    }

    // A purchase shows as coins gone from the top bar; a tap that bought nothing ends the trip.
    bool Bought(const std::string& what, double coinsBefore) {
        hands_.Wait(kSettle);
        if (!(Coins() < coinsBefore)) {
            Noted("tapped to buy " + what + " but the coins did not change");
            nextShopping_ = eng::Time::unscaledTime + kShoppingGap;
            return true;
        }
        ++purchases_;
        lastPurchase_ = eng::Time::unscaledTime;
        nothingLeft_ = false;
        nextShopping_ = 0;  // something else may be affordable too
        Noted("bought " + what);
        return true;
    }

    // ---- the other windows ----

    bool TakeOfflineProfit(game::OfflineProfitWindow& w) {
        if (takeAds_ && TapButton(w.adButton)) return true;
        return TapButton(w.receiveButton) || TapButton(w.receiveOnlyButton) || CloseWindow(w.gameObject());
    }

    // The hot sell's first page offers a free start or one by ad; its second page runs on by itself.
    bool StartHotSell(game::HotSellPage& w) {
        game::HotSellPage1* first = w.hotSellPage1.Get();
        if (first && screen::Shown(&first->gameObject())) return TakeOffer(first->freeAcceptBtn, first->adAcceptBtn, w.gameObject());
        hands_.Wait(kSettle);
        return true;
    }

    // A treasure hunt: the cash-out or the end panel when they show, else a covered tile (this player does not
    // remember the faces it was shown, it turns tiles over in a fixed stride).
    bool PlayTreasureHunt(game::TreasureHuntWindow& w) {
        if (TapButton(w.gainBtn)) return true;
        if (game::TreasureHuntGameOverWindow* end = w.gameOverWindow.Get(); end && TapButton(end->closeBtn)) return true;
        std::vector<eng::Button*> covers;
        for (auto* tile : w.gameObject().GetComponentsInChildren<game::TreasureHuntChessItem>())
            if (screen::Usable(tile->notViewBtn)) covers.push_back(tile->notViewBtn.Get());
        if (covers.empty()) {
            hands_.Wait(kSettle);  // the board shows its faces or moves its lines
            return true;
        }
        eng::Button* pick = covers[(huntTurns_++ * kHuntStride) % covers.size()];
        Noted("treasure hunt: a tile of " + std::to_string(covers.size()));
        hands_.TapUi(pick->gameObject());
        hands_.Wait(kSettle);
        return true;
    }

    // The ad button when ads are taken and it shows, else the free one, else out.
    bool TakeOffer(const eng::Ref<eng::Button>& free, const eng::Ref<eng::Button>& byAd, eng::GameObject& window) {
        if (takeAds_ && TapButton(byAd)) return true;
        return TapButton(free) || CloseWindow(window);
    }

    bool TakeTaskReward(game::MainTaskWindow& w) {
        if (TapButton(w.rewardButton)) {
            Noted("main task reward");
            return true;
        }
        return TapButton(w.closeButton) || CloseWindow(w.gameObject());
    }

    bool JoinRating(game::EvaluationSystemWindow& w) {
        if (TapButton(w.canJoinBtn)) {
            Noted("park rating raised");
            return true;
        }
        return TapButton(w.notJoinBtn) || CloseWindow(w.gameObject());
    }

    // ---- the main page ----

    bool ClaimMainTask() {
        game::MainTaskButton* task = game::MainTaskButton::instance;
        if (!task || !screen::Shown(task->completeImage)) return false;
        return TapButton(task->showMainTaskPageButton);
    }

    bool RaiseRating() {
        game::TopBar* bar = game::TopBar::instance;
        if (!bar || !screen::Shown(bar->canUpgradeBubbleObj)) return false;
        if (eng::Time::unscaledTime < nextRatingLook_) return false;
        nextRatingLook_ = eng::Time::unscaledTime + 30;
        return TapButton(bar->evaluationMessageBarBtn);
    }

    // What the park itself offers to a tap: a coin bubble over a building or device, the snowman while it has
    // guests to send, the mailbox with its bubble, the hot-sell balloon and the school bus when they come.
    bool TapParkOffers() {
        if (eng::Time::unscaledTime < nextParkLook_) return false;
        nextParkLook_ = eng::Time::unscaledTime + 5;
        for (auto* store : eng::GameObject::FindObjectsOfType<game::DeviceStoreCoinPropertyHandler>())
            if (screen::Shown(store->progressBubble) && park_.Tap(store->gameObject())) return Collected();
        for (auto* mascot : eng::GameObject::FindObjectsOfType<game::DeviceMascot>())
            if (screen::Shown(mascot->guestNumText) && mascot->guestNumText->text.rfind('0', 0) != 0 &&
                park_.Tap(mascot->gameObject()))
                return true;
        for (auto* mail : eng::GameObject::FindObjectsOfType<game::DeviceMailBox>())
            if (screen::Shown(mail->tipsContainer) && park_.Tap(mail->gameObject())) return Collected();
        for (auto* balloon : eng::GameObject::FindObjectsOfType<game::HotSellAirBall>())
            if (screen::Shown(&balloon->gameObject()) && park_.Tap(balloon->gameObject())) return true;
        for (auto* bus : eng::GameObject::FindObjectsOfType<game::SchoolBus>())
            if (screen::Shown(&bus->gameObject()) && park_.Tap(bus->gameObject())) return true;
        return false;
    }

    bool Collected() {
        ++collections_;
        return true;
    }

    static std::string Text(double amount) { return std::isinf(amount) ? "none" : std::to_string(std::lround(amount)); }

    void Noted(const std::string& line) {
        if (note_) note_(line);
    }

    struct SeenPrice {
        double price = 0;
        double lookAgainAt = 0;
    };
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    PlayerHands& hands_;
    bool takeAds_;
    Note note_;
    ParkTapper park_;
    ButtonTapper buttons_;
    AirplaneChaser airplanes_;
    MaterialGatherer gatherer_;
    OrderFiller orders_;
    int purchases_ = 0;
    int collections_ = 0;
    double lastPurchase_ = 0;
    bool nothingLeft_ = false;
    double nextShopping_ = 0;
    double nextRatingLook_ = 0;
    double nextParkLook_ = 0;
    int shoppingTab_ = -1;  // set when a detail window was left without buying: the trip ends
    std::map<std::string, SeenPrice> buildingPrices_;
    std::map<std::string, double> outOfReach_;  // what the lists could not be scrolled to, and until when
    eng::Ref<eng::GameObject> lastClosed_;
    double maskSince_ = -1;
    eng::Vector2 fingerAt_{-1, -1};
    int fingerTaps_ = 0;
    size_t huntTurns_ = 0;
    bool maskNoted_ = false;
    int closeAttempts_ = 0;
};

}  // namespace playthrough
