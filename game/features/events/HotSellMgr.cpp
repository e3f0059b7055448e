/*
 * Drives a repeating cycle. The cooldown timer ends by setting a ready flag, a later guest-count
 * change with the park full enough asks for the balloon, its click handler opens the offer page,
 * and the page's answer either starts the rush or goes back to the cooldown. FinishHotSell closes
 * the rush and asks for the next cooldown. Balloon, page and screen effects arrive through
 * callbacks and are held as references that may turn empty, so they are checked before use here.
 * Init also adds the guest-count listener, without which the ready flag would lead to nothing.
 */
#include "game/features/events/HotSellMgr.h"

#include <string>

#include "game/core/assets/GameAssetsMgr.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/features/events/ParkEventServices.h"
#include "game/features/events/hotsell/HotSellAirBall.h"
#include "game/features/events/hotsell/HotSellFinishWindow.h"
#include "game/features/events/hotsell/HotSellPage.h"
#include "game/state/handlers/AdDataHandler.h"
#include "game/state/handlers/HotSellDataHandler.h"

namespace game {
namespace {

constexpr int kBurstGuests = 30;
constexpr int kTicketOffice = 20000;
constexpr const char* kGuestCoinEffect = "HotSellGuestCoinEffect";
// Lines of every cooldown, made once.
const std::string kCountDownLine = "开始计时";
const std::string kCooledDownLine = "热卖冷却完毕";
const std::string kBalloonShownLine = "热卖热气球出现";

}  // namespace

void HotSellMgr::Init() {
    // The query reads the flag at the moment it is asked, so the occupancy manager needs no notice
    // when a rush starts or ends.
    MainPageOccupyMgr::Instance().SetHotSellQuery([] { return Instance().isInHotSell; });
    TryStartCountDown();
    AddEvent();
}

void HotSellMgr::TryStartCountDown() {
    if (!HotSellDataHandler::Instance().IsHotSellUnlock()) return;
    LogUtil::Log(kCountDownLine);
    StartCountDown();
}

eng::Delegate<> HotSellMgr::GuestNumListener() {
    // Adding and removing both build their delegate here, so the two carry the same name.
    return eng::Delegate<>::Static("HotSellMgr.OnGuestNumChange", [] { Instance().OnGuestNumChange(); });
}

void HotSellMgr::AddEvent() { EventMgr::Instance().guestInParkNumChange.AddListener(GuestNumListener()); }

void HotSellMgr::RemoveEvent() { EventMgr::Instance().guestInParkNumChange.RemoveListener(GuestNumListener()); }

void HotSellMgr::StartCountDown() {
    // The day's limits are tested only when a cooldown starts; one already running still ends in a
    // balloon.
    if (!AdDataHandler::CanWatchAdToday()) return;
    if (HotSellDataHandler::Instance().GetEveryDayHotSellTimes() >= GameConfig::hotSellEveryDayMaxTimes) return;
    // A running timer is left alone, so repeated calls neither restart the cooldown nor stack a
    // second one.
    if (_timer || !TimeMgr::instance) return;
    _timer = TimeMgr::instance->DelayDoByTimer(
        static_cast<float>(GameConfig::hotSellCdSec),
        [] {
            HotSellMgr& mgr = Instance();
            LogUtil::Log(kCooledDownLine);
            // The end of the cooldown only arms the balloon. OnGuestNumChange shows it at the next
            // change that finds the park full enough.
            mgr._isReadyToShowHotAirBalloon = true;
            // Emptied so that IsCountingDown turns false and the next StartCountDown is not turned
            // away.
            mgr._timer = nullptr;
        },
        nullptr);
}

void HotSellMgr::OnGuestNumChange() {
    if (!_isReadyToShowHotAirBalloon) return;
    IParkEventServices* services = ParkEventServices::Get();
    // Without services the park counts as empty. Otherwise this is guests over capacity: 40 guests
    // in a park for 50 give 0.8.
    const float fullness = services ? services->GetGuestFullRate() : 0;
    if (fullness >= GameConfig::hotSellShowGuestFullRate) DoShowHotAirBalloon(false, nullptr);
}

void HotSellMgr::DoShowHotAirBalloon(bool isTutorial, BallDone complete) {
    // The guests' coins of the coming rush, unless their pool was made before play.
    ObjPoolMgr* pools = ObjPoolMgr::Instance();
    GameAssetsMgr* assets = GameAssetsMgr::Instance();
    if (assets && !(pools && pools->CheckHasObjPoolCreate(kGuestCoinEffect)))
        assets->PreLoadGameObjByKey(kGuestCoinEffect, true, [](GameAssetsMgr::TemplatePtr) {}, [] {});
    // Cleared before the balloon is asked for, because it may arrive later: guest changes in
    // between must not ask for a second one.
    _isReadyToShowHotAirBalloon = false;
    IParkEventServices* services = ParkEventServices::Get();
    if (!services) return;
    // A cooldown's balloon hands over nothing: its completion holds only the flag, without a heap block.
    IParkEventServices::ObjDone made;
    if (complete)
        made = [isTutorial, complete](eng::GameObject* ball) {
            Instance().OnBalloonCreated(ball, isTutorial, complete);
        };
    else
        made = [isTutorial](eng::GameObject* ball) { Instance().OnBalloonCreated(ball, isTutorial, nullptr); };
    services->CreateHotSellAirBall(std::move(made));
}

void HotSellMgr::OnBalloonCreated(eng::GameObject* ball, bool isTutorial, const BallDone& complete) {
    HotSellAirBall* airBall = ball ? ball->GetComponent<HotSellAirBall>() : nullptr;
    if (!airBall) {
        LogUtil::LogErr("热卖热气球创建失败");
        return;
    }
    // Held before Init, so code reached from there can already find the balloon through
    // GetAirBall.
    _hotSellAirBall = eng::Ref<HotSellAirBall>(airBall);
    airBall->Init(isTutorial);
    LogUtil::Log(kBalloonShownLine);
    if (complete) complete(airBall);
}

void HotSellMgr::OnHotSellAirBallClick() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<HotSellPage>(WindowPrefabKeyEnum::hotSellPage,
                                                [](HotSellPage* page) { Instance().OnPageOpened(page); });
}

void HotSellMgr::OnAirBallGone(const HotSellAirBall& ball) {
    // Compared first, so an older balloon flying off does not clear the reference to a newer one.
    if (_hotSellAirBall.Get() == &ball) _hotSellAirBall = eng::Ref<HotSellAirBall>();
}

void HotSellMgr::OnPageOpened(HotSellPage* page) {
    if (!page) return;
    _hotSellPage = eng::Ref<HotSellPage>(page);
    // The first callback takes the offer and the second declines it. Both send the balloon away;
    // then one starts the rush and the other a new cooldown, which adds nothing to the day's
    // count.
    page->Init(
        HotSellDataHandler::Instance().GetTotalProfit(),
        [](bool isFree) {
            Instance().BalloonLeaves();
            Instance().StartHotSell(isFree);
        },
        [] {
            Instance().BalloonLeaves();
            Instance().StartCountDown();
        });
}

void HotSellMgr::BalloonLeaves() {
    if (HotSellAirBall* ball = _hotSellAirBall.Get()) ball->Leave();
}

void HotSellMgr::StartHotSell(bool isInit) {
    // Set before the event is raised, so a listener that reads the flag sees the rush as running.
    isInHotSell = true;
    HotSellDataHandler& data = HotSellDataHandler::Instance();
    // Kept for the whole rush: the page gets this amount now and the finish window shows the same
    // one at the end.
    _hotSellTotalProfit = data.StartHotSell();
    EventMgr::Instance().hotSellStateChange.Invoke(true);
    data.AddHotSellTotalSuccTimesOneTime();
    // The page's callback passes its isFree here, so a free rush adds to the total but not to the
    // day's count that StartCountDown holds against the cap.
    if (!isInit) data.AddEveryDayHotSellTimes();
    // No timer in this class measures the rush: the page is handed the duration together with the
    // callback that ends it.
    if (HotSellPage* page = _hotSellPage.Get())
        page->StartHotSell(static_cast<float>(GameConfig::hotSellDuration), _hotSellTotalProfit,
                           [] { Instance().FinishHotSell(); });
    if (TimeMgr::instance) _intervalTimerInHotSell = TimeMgr::instance->IntervalByTimer(0.5f, [] {});
    IParkEventServices* services = ParkEventServices::Get();
    // The rush is already running at this point; without services it just goes on without effects,
    // guest burst or camera move.
    if (!services) return;
    services->PlayHotSellScreenEffects(
        [](eng::GameObject* snow) { Instance().OnScreenEffect(snow, Instance()._hotSellFullScreenSnowEffect); },
        [](eng::GameObject* belt) { Instance().OnScreenEffect(belt, Instance()._hotSellTopBeltEffect); });
    services->PlayHotSellDeviceCoinEffects();
    services->GenerateGuestBurst(kBurstGuests);
    services->FocusByParkObjId(kTicketOffice, nullptr);
}

void HotSellMgr::OnScreenEffect(eng::GameObject* effect, eng::Ref<eng::GameObject>& slot) {
    if (!effect) return;
    // An effect can arrive after the rush has ended, when StopScreenEffects has already gone
    // through the slots. It is stopped here instead of stored, or it would stay on screen.
    if (!isInHotSell) {
        if (IParkEventServices* services = ParkEventServices::Get()) services->StopHotSellScreenEffect(effect);
        return;
    }
    slot = eng::Ref<eng::GameObject>(effect);
}

void HotSellMgr::StopScreenEffects() {
    IParkEventServices* services = ParkEventServices::Get();
    // Both slots are emptied even if their effect is gone already, so the next rush starts with
    // none held.
    for (eng::Ref<eng::GameObject>* slot : {&_hotSellFullScreenSnowEffect, &_hotSellTopBeltEffect}) {
        if (eng::GameObject* effect = slot->Get(); effect && services) services->StopHotSellScreenEffect(effect);
        *slot = eng::Ref<eng::GameObject>();
    }
}

void HotSellMgr::FinishHotSell() {
    // A second call does nothing, so one rush gives one state event and one finish window.
    if (!isInHotSell) return;
    if (_intervalTimerInHotSell) _intervalTimerInHotSell->RemoveFromTimeMgr();
    _intervalTimerInHotSell = nullptr;
    // Lowered before the event and before StopScreenEffects, so listeners see the rush as over and
    // effects still on their way are turned back by OnScreenEffect.
    isInHotSell = false;
    EventMgr::Instance().hotSellStateChange.Invoke(false);
    // The rush was counted when it started, so the cap test inside already includes it; if it was
    // the last allowed today, no cooldown begins.
    StartCountDown();
    // Copied because the window opens later, and the member could by then hold the profit of
    // another rush.
    const BigNumber profit = _hotSellTotalProfit;
    if (WindowMgr::instance)
        WindowMgr::instance->ShowAsync<HotSellFinishWindow>(WindowPrefabKeyEnum::hotSellFinishWindow,
                                                            [profit](HotSellFinishWindow* window) {
                                                                if (window) window->Init(profit);
                                                            });
    if (IParkEventServices* services = ParkEventServices::Get()) services->RemoveHotSellDeviceCoinEffects();
    StopScreenEffects();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayBgmFadeOutAndFadeIn(BgmEnum::Common, true);
}

eng::Vector3 HotSellMgr::GetHotSellFlyCoinLocalPosInGameUI() const {
    const HotSellPage* page = _hotSellPage.Get();
    // With the page gone the coins get the origin as their point.
    const eng::Vector2 at = page ? page->GetHotSellFlyCoinLocalPosInGameUI() : eng::Vector2{0, 0};
    return {at.x, at.y, 0};
}

HotSellAirBall* HotSellMgr::GetAirBall() const { return _hotSellAirBall.Get(); }
HotSellPage* HotSellMgr::GetHotSellPage() const { return _hotSellPage.Get(); }

}  // namespace game
