#pragma once
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "game/core/events/EventMgr.h"
#include "game/features/events/BubbleEventsFeature.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/features/events/IBubbleGuest.h"
#include "game/features/events/IBubbleView.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "tests/state/StateTestSupport.h"

namespace events2_test {

// Records what the bubble events ask of the main page, effects, ads, camera and guest generator.
class RecordingBubbleServices : public game::IBubbleEventServices {
public:
    struct SideCall {
        int bubble;
        bool isAnimation;
        bool isHide;
    };
    // One entry per SetBubbleOutView call, oldest first. A test can clear it to look at just the
    // calls made after a certain moment.
    std::vector<SideCall> side;
    std::vector<game::BubbleEventsAnalyticsEnum> analytics;
    std::vector<std::string> words;
    std::vector<int> publicityGuests;
    std::vector<std::pair<eng::Vector3, int>> focus;
    std::vector<game::BigNumber> coinTexts;
    int trails = 0;
    int airplaneBursts = 0;
    int praiseRises = 0;
    int agreements = 0;
    int flyCoins = 0;
    int manyCoins = 0;
    int buttonInits = 0, buttonPauses = 0, buttonContinues = 0;
    // The outcome of the next ads: true for a watched ad; pending ads wait for Answer().
    bool adSucceeds = true;
    // While this is set, WatchRewardAd runs neither callback and parks both in pendingAds, success
    // first and fail second, so that a test can look at the state between the request and its
    // outcome.
    bool holdAds = false;
    std::vector<std::pair<Action, Action>> pendingAds;
    std::vector<game::IBubbleView*> viewsToHand;
    eng::Vector3 spawn{1, 2, 0};
    // The scene-object factory's flyer template maker; none makes nothing.
    std::function<eng::GameObject*()> makeAirplane;

    void SetBubbleOutView(int b, bool a, bool h) override { side.push_back({b, a, h}); }
    void AirplaneButtonInit() override { ++buttonInits; }
    void AirplaneButtonPause() override { ++buttonPauses; }
    void AirplaneButtonContinue() override { ++buttonContinues; }
    void ShowPraiseValueRiseEffect(eng::Vector3) override { ++praiseRises; }
    void PlayGetPublicityAndAirplaneEffect(eng::Vector3, eng::Vector3) override { ++trails; }
    void PlayGetCoinTextEffect(eng::Vector3, const game::BigNumber& coins, float) override { coinTexts.push_back(coins); }
    void PlayAirplaneGetCoinEffect(eng::Vector3) override { ++airplaneBursts; }
    void PlayBiddingAgreementEffect(eng::Vector3) override { ++agreements; }
    void PlayFlyCoinToCoinUIEffect(eng::Vector3) override { ++flyCoins; }
    void PlayFlyManyCoinEffect() override { ++manyCoins; }
    void WatchRewardAd(int, Action success, Action fail) override {
        if (holdAds) {
            pendingAds.emplace_back(std::move(success), std::move(fail));
            return;
        }
        (adSucceeds ? success : fail)();
    }
    void Analytics(game::BubbleEventsAnalyticsEnum e) override { analytics.push_back(e); }
    void FocusByPos(eng::Vector3 pos, int level) override { focus.emplace_back(pos, level); }
    // Calls done before returning, which lets a test find the flyer right after an event starts,
    // without running a frame. With makeAirplane empty, done receives null.
    void GenAirplane(ObjDone done) override { done(makeAirplane ? makeAirplane() : nullptr); }
    void GenOneCommonGuestBubble(ViewDone done) override {
        game::IBubbleView* view = viewsToHand.empty() ? nullptr : viewsToHand.front();
        // The view leaves the queue before done runs, so a request made from inside done gets the
        // next view and not this one again. With A and B queued, three requests receive A, B and
        // null.
        if (!viewsToHand.empty()) viewsToHand.erase(viewsToHand.begin());
        done(view);
    }
    void ShowGuestWord(game::IBubbleGuest*, const std::string& text, float) override { words.push_back(text); }
    bool FirstSpawnPoint(eng::Vector3& pos) override {
        pos = spawn;
        return true;
    }
    void GenGuestByPublicity(int num) override { publicityGuests.push_back(num); }

    int SideCount(int bubble) const {
        int n = 0;
        // Each comparison adds 0 or 1: calls for bubbles 1, 2 and 1 give 2 for bubble 1. Showing
        // and hiding count alike.
        for (const SideCall& c : side) n += c.bubble == bubble;
        return n;
    }
    int AnalyticsCount(game::BubbleEventsAnalyticsEnum e) const {
        int n = 0;
        for (auto a : analytics) n += a == e;
        return n;
    }
};

// A guest as the guest builder will make it: a scene object with a bubble kind and a removal event.
class StandInGuest : public eng::Component, public game::IBubbleGuest {
public:
    game::GuestBubbleEnum kind = game::GuestBubbleEnum::None;
    game::GuestEvent removeEvent;
    eng::Component* BubbleGuestComponent() override { return this; }
    game::GuestBubbleEnum GetGuestBubble() const override { return kind; }
    eng::Vector3 GetGuestPosition() const override { return transform().position(); }
    game::GuestEvent& GuestRemoveEvent() override { return removeEvent; }
    // The guest leaves the park: raises its removal event and drops its listeners.
    void Leave() {
        // The event has to be raised before the listeners are dropped, or nobody would hear it.
        // The guest object itself stays alive, so a view that still points to it can be removed
        // later.
        removeEvent.Invoke(nullptr);
        removeEvent.RemoveAllListeners();
    }
};

// A bubble view as the guests' bubble will be: shown over its guest, reporting to the dispatcher.
class StandInView : public eng::Component, public game::IBubbleView {
public:
    game::GuestBubbleEnum kind = game::GuestBubbleEnum::None;
    game::IBubbleGuest* guest = nullptr;
    eng::Component* BubbleViewComponent() override { return this; }
    game::GuestBubbleEnum GetGuestBubbleType() const override { return kind; }
    game::IBubbleGuest* GetBubbleGuest() override { return guest; }
    eng::Vector3 GetBubbleWorldPos() const override { return transform().position(); }
    void Init(game::GuestBubbleEnum k, game::IBubbleGuest* g) override {
        kind = k;
        guest = g;
    }
};

// A fresh game with the shipped event tables, the airplane and bidding handlers installed and recording services.
class BubbleEventsTest : public state_test::StateTest {
protected:
    void SetUp() override {
        StateTest::SetUp();
        // The three files have to exist in the shipped Config folder, as each result is
        // dereferenced directly.
        for (const char* name : {"airplane_bubble_config", "publicity_bubble_config", "bidding_task_config"})
            tables_[name] = *Shipped(name);
    }
    void TearDown() override {
        // The reader outlives the fixture, so it is cleared to keep this test's tables out of the
        // next test.
        game::ConfigTextSource::SetReader({});
        StateTest::TearDown();
    }

    static std::optional<std::string> Shipped(const std::string& name) {
        return ReadText(std::filesystem::path(SNOWFIELD_SOURCE_ASSETS) / "Config" / (name + ".json"));
    }
    static std::optional<std::string> ReadText(const std::filesystem::path& path) {
        std::ifstream in(path, std::ios::binary);
        // nullopt means that the file could not be opened; an empty file gives an empty string
        // instead. Binary mode keeps line ends as they are on disk.
        if (!in) return std::nullopt;
        return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    }

    void Boot() {
        // The reader owns this copy, so it does not depend on the fixture staying alive, and a
        // change to tables_ after Boot does not reach it. Extra tables must therefore be added
        // before Boot.
        auto tables = tables_;
        game::ConfigTextSource::SetReader([tables](const std::string& name) -> std::optional<std::string> {
            // A table held here wins over the fixture file of the same name. A name found in
            // neither place gives nullopt.
            auto it = tables.find(name);
            if (it != tables.end()) return it->second;
            return ReadText(std::filesystem::path(SNOWFIELD_FIXTURES) / "state" / "config" / (name + ".json"));
        });
        game::MainConfigMgr::Init();
        game::BubbleEventsFeature::Install();
        services = std::make_shared<RecordingBubbleServices>();
        game::BubbleEventServices::Set(services);
        Start();
    }

    void PassTutorial(const char* key) { game::TutorialDataHandler::Instance().RecordTutorialPass(key); }
    void SetExp(int exp) {
        // The amount is written straight into the item and the event raised by hand afterwards; in
        // the other order, listeners would read the old amount.
        game::ItemDataHandler::Instance().GetOwnItemByItemId(game::BigNumItemData::EXP).num = game::BigNumber(exp);
        game::EventMgr::Instance().expChange.Invoke();
    }
    double Coins() { return game::ItemDataHandler::Instance().GetItemNum(game::BigNumItemData::COIN).GetDoubleValue(); }
    float Daily(const char* key) { return game::EveryDayStorageDataHandler::Instance().GetData(key, -1).value; }

    template <class T>
    T* Make(const char* name) {
        return eng::GameObject::Create(name)->AddComponent<T>();
    }
    StandInGuest* MakeGuest(game::GuestBubbleEnum kind) {
        auto* guest = Make<StandInGuest>("Guest");
        guest->kind = kind;
        return guest;
    }
    StandInView* MakeView(game::GuestBubbleEnum kind, game::IBubbleGuest* guest) {
        auto* view = Make<StandInView>("Bubble");
        view->Init(kind, guest);
        return view;
    }

    std::shared_ptr<RecordingBubbleServices> services;
    std::map<std::string, std::string> tables_;
};

}  // namespace events2_test
