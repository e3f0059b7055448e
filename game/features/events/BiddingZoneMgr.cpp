/*
 * Moves the park's bidding corner between its states: empty, merchant offering, contract counting
 * down and reward ready. Awake adds the components that the later steps look up. Init clears the
 * corner, then waits for the tutorial or the experience, schedules the merchant, or restores a
 * signed contract. Signing and collecting arrive as EventMgr events, and both clear the corner
 * through CloseAllPart before building the next state. The remaining time is read from
 * BiddingTaskDataHandler; the timer here only prompts refreshes.
 */
#include "game/features/events/BiddingZoneMgr.h"

#include "engine/core/Random.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/render/SpriteRenderer.h"
#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/BiddingBtn.h"
#include "game/features/events/BiddingMan.h"
#include "game/features/events/BiddingShop.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"

namespace game {

namespace {

// Exactly five characters get a zero: "59:59" becomes "059:59", while "720:00" and "11:59:59" pass
// unchanged.
std::string WithLeadingZero(std::string text) {
    if (text.size() == 5) text = "0" + text;
    return text;
}

}  // namespace

// Reuses a component that is already there, so running the setup on a prepared object adds no
// second one. A null object gives null.
template <class T>
T* BiddingZoneMgr::EnsureComponent(eng::GameObject* go) {
    if (!go) return nullptr;
    if (T* existing = go->GetComponent<T>()) return existing;
    return go->AddComponent<T>();
}

void BiddingZoneMgr::Awake() {
    ZoneInstance<BiddingZoneMgr>::Awake();
    EnsureCorner();
}

// The corner's objects come with the park map; the merchant and the shop take their taps here.
void BiddingZoneMgr::EnsureCorner() {
    if (BiddingMan* man = EnsureComponent<BiddingMan>(biddingMan.Get())) {
        if (!man->skeAnim) man->skeAnim = man->gameObject().GetComponent<eng::SkeletonAnimation>();
        // Only a merchant without a bubble icon gets this one; an icon assigned beforehand keeps
        // its place in the scene.
        if (!man->bubbleIcon && bubbleTran) {
            // The bubble over his head comes and goes with him.
            bubbleTran->transform().SetParent(&man->transform(), true);
            man->bubbleIcon = EnsureComponent<eng::SpriteRenderer>(bubbleTran.Get());
        }
        if (eng::SpriteRenderer* icon = man->bubbleIcon.Get()) icon->sortingLayerName = "GameSceneTop";
        EnsureComponent<eng::BoxCollider2D>(biddingMan.Get())->size = {1.4f, 2.0f};
    }
    if (EnsureComponent<BiddingShop>(biddingShop.Get()))
        EnsureComponent<eng::BoxCollider2D>(biddingShop.Get())->size = {3.0f, 2.6f};
}

void BiddingZoneMgr::OnDestroy() {
    EventMgr& events = EventMgr::Instance();
    // Delegates are rebuilt from the same object and method as at registration, which is how the
    // channel finds the entry to remove.
    events.tutorialTotalEnd.RemoveListener(eng::Delegate<>::Method(this, &BiddingZoneMgr::Init));
    events.expChange.RemoveListener(eng::Delegate<>::Method(this, &BiddingZoneMgr::OnExpChange));
    events.getBiddingReward.RemoveListener(eng::Delegate<>::Method(this, &BiddingZoneMgr::OnGetBiddingReward));
    events.signBidding.RemoveListener(eng::Delegate<>::Method(this, &BiddingZoneMgr::OnSignBidding));
    if (_restTimer) _restTimer->Free();
    ZoneInstance<BiddingZoneMgr>::OnDestroy();
}

namespace {

// Init can run more than once, being itself a listener for the end of the tutorial. Without this
// check a second run would register the handlers again and each event would be handled twice.
void ListenOnce(PlainEvent& channel, const eng::Delegate<>& listener) {
    if (!channel.Contains(listener)) channel.AddListener(listener);
}

}  // namespace

void BiddingZoneMgr::Init() {
    CloseAllPart();
    if (BiddingBtn::instance) BiddingBtn::instance->Init();
    EventMgr& events = EventMgr::Instance();
    auto& data = BiddingTaskDataHandler::Instance();
    // The order matters: the tutorial comes first, then the experience, and only then is the
    // contract looked at. So even a signed contract stays hidden until both conditions hold. When
    // the tutorial ends, Init runs again and goes on to the next test.
    if (!TutorialDataHandler::Instance().CheckHasNewerTutorialPass()) {
        ListenOnce(events.tutorialTotalEnd, eng::Delegate<>::Method(this, &BiddingZoneMgr::Init));
    } else if (!ItemDataHandler::Instance().IsExpEnough(static_cast<int>(GameConfig::biddingTaskAriseNeedExp))) {
        ListenOnce(events.expChange, eng::Delegate<>::Method(this, &BiddingZoneMgr::OnExpChange));
    } else if (!data.IsSigned()) {
        AppearBiddingManAfterEnterGame();
        LogUtil::Log("bidding:没有余留");
    } else {
        AppearBiddingShop(true);
    }
    ListenOnce(events.getBiddingReward, eng::Delegate<>::Method(this, &BiddingZoneMgr::OnGetBiddingReward));
    ListenOnce(events.signBidding, eng::Delegate<>::Method(this, &BiddingZoneMgr::OnSignBidding));
}

// Brings the corner back to its empty look, which Init and both contract events rely on before
// they switch on the parts they need. The shop loses its collider as well as its canClick flag,
// and the countdown is stopped so that it cannot write into the next state.
void BiddingZoneMgr::CloseAllPart() {
    if (biddingMan) biddingMan->SetActive(false);
    if (biddingPeopleAndDesk) biddingPeopleAndDesk->SetActive(false);
    if (BiddingBtn::instance) BiddingBtn::instance->Hide();
    EndUpdateRestTimeStr();
    if (BiddingShop* shop = Shop()) {
        shop->canClick = false;
        if (auto* collider = shop->gameObject().GetComponent<eng::BoxCollider2D>()) collider->SetEnabled(false);
    }
    if (biddingPost) biddingPost->SetActive(false);
    SetShopSprite("zhaoshang0");
}

void BiddingZoneMgr::OnExpChange() {
    // Below the threshold the listener stays registered for the next change. Once it is reached,
    // the merchant is scheduled and the listener removed, so further gains do not restart the
    // delay.
    if (!ItemDataHandler::Instance().IsExpEnough(static_cast<int>(GameConfig::biddingTaskAriseNeedExp))) return;
    AppearBiddingManAfterExpEnough();
    EventMgr::Instance().expChange.RemoveListener(eng::Delegate<>::Method(this, &BiddingZoneMgr::OnExpChange));
}

void BiddingZoneMgr::AppearBiddingManAfterEnterGame() {
    AppearAfter(GameConfig::biddingTaskStartHappenTimeAfterEnterGame, GameConfig::biddingTaskEndHappenTimeAfterEnterGame,
                "after entering the game");
}

void BiddingZoneMgr::AppearBiddingManAfterExpEnough() {
    AppearAfter(GameConfig::biddingTaskStartHappenTimeAfterTutorial, GameConfig::biddingTaskEndHappenTimeAfterTutorial,
                "after the experience was reached");
}

void BiddingZoneMgr::AppearBiddingManAfterLastFinished() {
    AppearAfter(GameConfig::biddingTaskStartHappenTimeAfterLastFinished,
                GameConfig::biddingTaskEndHappenTimeAfterLastFinished, "after the last collection");
}

// Schedules the merchant after a random delay between the two bounds, in seconds. A newer call
// replaces a delay still pending, so he is not announced twice. Without a TimeMgr nothing is
// scheduled.
void BiddingZoneMgr::AppearAfter(float from, float to, const char* why) {
    if (!TimeMgr::instance) return;
    if (_appearPending) TimeMgr::instance->StopDelayCor(_appearRoutine);
    const float seconds = eng::Random::Range(from, to);
    _appearPending = true;
    // The delay may outlast this object, so the callback holds a Ref and does nothing if that
    // comes back null.
    eng::Ref<BiddingZoneMgr> self(this);
    _appearRoutine = TimeMgr::instance->DelayDo(seconds, [self] {
        if (BiddingZoneMgr* mgr = self.Get()) {
            // Cleared before he appears, so IsAppearPending is already false for listeners of
            // showBiddingMan.
            mgr->_appearPending = false;
            mgr->AppearBiddingMan();
        }
    });
    LogUtil::Log("bidding: the merchant comes in " + std::to_string(seconds) + " s, " + why);
}

void BiddingZoneMgr::AppearBiddingMan() {
    BubbleEventServices::Get().Analytics(BubbleEventsAnalyticsEnum::ShowBiddingInScene);
    if (biddingMan) biddingMan->SetActive(true);
    if (biddingPeopleAndDesk) biddingPeopleAndDesk->SetActive(true);
    if (BiddingMan* man = Man()) man->SetBubbleIconRaiseTask();
    EventMgr::Instance().showBiddingMan.Invoke();
    if (BiddingBtn::instance) BiddingBtn::instance->ShowAndWaitForClick();
    LogUtil::Log("bidding: the merchant is offering");
}

// Serves both a contract found at Init (isInit true) and one just signed (false); the flag is only
// passed on to the main page's button. It switches the shop's collider and click flag back on
// after CloseAllPart.
void BiddingZoneMgr::AppearBiddingShop(bool isInit) {
    StartUpdateRestTimeStr();
    if (BiddingShop* shop = Shop()) {
        shop->canClick = true;
        if (auto* collider = shop->gameObject().GetComponent<eng::BoxCollider2D>()) collider->SetEnabled(true);
    }
    if (biddingPost) biddingPost->SetActive(true);
    if (biddingPeopleAndDesk) biddingPeopleAndDesk->SetActive(true);
    // A contract that ran out while the game was closed goes straight to its reward, since no
    // timer was started for it above.
    if (BiddingTaskDataHandler::Instance().GetRestTime() <= 0) {
        SetReward();
    } else {
        if (BiddingMan* man = Man()) man->SetBubbleIconCountdown();
        if (BiddingBtn::instance) BiddingBtn::instance->SetBubbleIconCountdown(isInit);
    }
    SetShopSprite("zhaoshang1");
}

void BiddingZoneMgr::SetReward() {
    if (BiddingMan* man = Man()) man->SetBubbleIconReward();
    if (BiddingBtn::instance) BiddingBtn::instance->SetBubbleIconReward();
    LogUtil::Log("bidding: the contract's reward is ready");
}

std::string BiddingZoneMgr::FirstCountdownText(int64_t restSeconds) {
    std::string text = WithLeadingZero(DateUtil::SecToFormatMinStr(static_cast<int>(restSeconds)));
    std::string spaced;
    // Each colon gets a space on both sides: "059:59" turns into "059 : 59".
    for (char c : text) spaced += c == ':' ? std::string(" : ") : std::string(1, c);
    return spaced;
}

std::string BiddingZoneMgr::CountdownTextOf(int64_t restSeconds) {
    return WithLeadingZero(DateUtil::SecToFormatHourStr(static_cast<int>(restSeconds)));
}

// Shows the first text and starts a fresh timer for the seconds left, releasing the previous one
// so that two never write to the same text. With no time left it starts no timer and leaves
// showing the reward to the caller.
void BiddingZoneMgr::StartUpdateRestTimeStr() {
    if (theCountdownText) theCountdownText->gameObject().SetActive(true);
    const int64_t rest = BiddingTaskDataHandler::Instance().GetRestTime();
    if (theCountdownText) theCountdownText->text = FirstCountdownText(rest < 0 ? 0 : rest);
    if (_restTimer) _restTimer->Free();
    _restTimer = nullptr;
    if (!TimeMgr::instance || rest <= 0) return;
    eng::Ref<BiddingZoneMgr> self(this);
    _restTimer = TimeMgr::instance->DelayDoByTimer(
        static_cast<float>(rest),
        [self] {
            if (BiddingZoneMgr* mgr = self.Get()) mgr->OnRestTimerEnd();
        },
        [self] {
            if (BiddingZoneMgr* mgr = self.Get()) mgr->OnRestSecond();
        });
}

// Rereads the contract's time on each tick. If the wall clock has run out before the timer, the
// reward is shown and the timer dropped early. The code then carries on, so the text and the
// button end on zero rather than on the last second shown.
void BiddingZoneMgr::OnRestSecond() {
    const int64_t rest = BiddingTaskDataHandler::Instance().GetRestTime();
    if (rest <= 0) {
        SetReward();
        if (_restTimer) _restTimer->Stop();
        _restTimer = nullptr;
    }
    const std::string text = CountdownTextOf(rest < 0 ? 0 : rest);
    if (theCountdownText) theCountdownText->text = text;
    if (BiddingBtn::instance) BiddingBtn::instance->SetRemainTime(text);
}

// The game-time countdown can end before the wall clock does (a paused game, a changed clock): look again.
void BiddingZoneMgr::OnRestTimerEnd() {
    _restTimer = nullptr;
    // The contract may have been collected meanwhile, and then there is nothing left to show. If
    // it is still signed with, say, 30 seconds to go, a new 30-second timer starts.
    if (!BiddingTaskDataHandler::Instance().IsSigned()) return;
    if (BiddingTaskDataHandler::Instance().GetRestTime() <= 0)
        SetReward();
    else
        StartUpdateRestTimeStr();
}

void BiddingZoneMgr::EndUpdateRestTimeStr() {
    if (theCountdownText) theCountdownText->gameObject().SetActive(false);
    if (_restTimer) _restTimer->Stop();
    _restTimer = nullptr;
}

// Clearing first removes the merchant and his offer before the shop starts counting.
void BiddingZoneMgr::OnSignBidding() {
    CloseAllPart();
    AppearBiddingShop(false);
}

// Collecting empties the corner and starts the wait for the next merchant, using the delay bounds
// meant for a finished contract.
void BiddingZoneMgr::OnGetBiddingReward() {
    CloseAllPart();
    AppearBiddingManAfterLastFinished();
}

void BiddingZoneMgr::SetShopSprite(const char* name) {
    eng::SpriteRenderer* renderer = biddingShop ? biddingShop->GetComponent<eng::SpriteRenderer>() : nullptr;
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (!renderer || !assets) return;
    // The picture is delivered through a callback, by which time the renderer may be gone, hence
    // the Ref. A null sprite leaves the current picture in place.
    eng::Ref<eng::SpriteRenderer> target(renderer);
    assets->GetParkObjImgInScene(name, true, [target](GameAssetsMgr::SpritePtr sprite) {
        if (eng::SpriteRenderer* r = target.Get(); r && sprite) r->sprite = sprite;
    });
}

BiddingMan* BiddingZoneMgr::Man() const { return biddingMan ? biddingMan->GetComponent<BiddingMan>() : nullptr; }
BiddingShop* BiddingZoneMgr::Shop() const { return biddingShop ? biddingShop->GetComponent<BiddingShop>() : nullptr; }

std::string BiddingZoneMgr::CountdownText() const { return theCountdownText ? theCountdownText->text : std::string(); }

}  // namespace game
