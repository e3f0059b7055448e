#pragma once
#include <functional>
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "engine/core/Vector.h"
#include "game/core/time/CountDownTimer.h"
#include "game/core/time/IntervalTimer.h"
#include "game/core/util/BigNumber.h"

namespace game {

class HotSellAirBall;
class HotSellPage;

// The hot-sell cycle: a cooldown, the balloon once the park is full enough, the offer, the rush itself and its
// end. Its running flag is what the rest of the park reads.
class HotSellMgr {
public:
    using BallDone = std::function<void(HotSellAirBall*)>;

    bool isInHotSell = false;

    static HotSellMgr& Instance() { return eng::SingletonInstance<HotSellMgr>(); }
    void Init();
    void TryStartCountDown();
    void AddEvent();
    void RemoveEvent();
    // Under the day's ad allowance and hot-sell cap, one cooldown at a time.
    void StartCountDown();
    void OnGuestNumChange();
    void DoShowHotAirBalloon(bool isTutorial, BallDone complete);
    void ShowAirBallForTutorial(BallDone callback) { DoShowHotAirBalloon(true, std::move(callback)); }
    void OnHotSellAirBallClick();
    // The balloon flew off and is given back: the manager no longer holds it.
    void OnAirBallGone(const HotSellAirBall& ball);
    void StartHotSell(bool isInit);
    void FinishHotSell();
    eng::Vector3 GetHotSellFlyCoinLocalPosInGameUI() const;

    bool IsReadyToShowHotAirBalloon() const { return _isReadyToShowHotAirBalloon; }
    bool IsCountingDown() const { return _timer != nullptr; }
    HotSellAirBall* GetAirBall() const;
    HotSellPage* GetHotSellPage() const;

private:
    static eng::Delegate<> GuestNumListener();
    void OnBalloonCreated(eng::GameObject* ball, bool isTutorial, const BallDone& complete);
    void OnPageOpened(HotSellPage* page);
    void BalloonLeaves();
    void OnScreenEffect(eng::GameObject* effect, eng::Ref<eng::GameObject>& slot);
    void StopScreenEffects();

    bool _isReadyToShowHotAirBalloon = false;
    std::shared_ptr<CountDownTimer> _timer;
    eng::Ref<HotSellAirBall> _hotSellAirBall;
    eng::Ref<HotSellPage> _hotSellPage;
    BigNumber _hotSellTotalProfit;
    std::shared_ptr<IntervalTimer> _intervalTimerInHotSell;
    eng::Ref<eng::GameObject> _hotSellFullScreenSnowEffect;
    eng::Ref<eng::GameObject> _hotSellTopBeltEffect;
};

}  // namespace game
