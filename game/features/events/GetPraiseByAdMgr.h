#pragma once
#include <memory>

#include "engine/core/Delegate.h"
#include "engine/core/Singleton.h"
#include "game/core/time/CountDownTimer.h"

namespace game {

// When the main page's star bubble offers full praise for an ad: some time after the praise last reached its band
// (60 s at one star, 120 s at two), moved along when the band changes, and never at three stars.
class GetPraiseByAdMgr {
public:
    static constexpr int MAX_STAR_NUM = 3;

    static GetPraiseByAdMgr& Instance() { return eng::SingletonInstance<GetPraiseByAdMgr>(); }

    void Init();
    // Starts the bubble's delay unless today's praise ads are used up; a delay already held is stopped first.
    void TryStartEvent();
    void OnPraiseChanged(float lastValue, float nowValue);
    void DelayDoByStarNum();
    void ShowStarBubble();
    void KillTimerAndBubble();
    void AddTime(float addTime);
    void ReduceTime(float reduceTime);
    // 3 at full praise, otherwise the band's stars less one, kept within the delay table.
    static int StarIndex(float praiseValue);

    const CountDownTimer* GetTimer() const { return _timer.get(); }

private:
    static eng::Delegate<float, float> PraiseListener();
    static eng::Delegate<> TutorialEndListener();
    static bool ShouldWaitNow();
    void OnTutorialTotalEnd();

    std::shared_ptr<CountDownTimer> _timer;
};

}  // namespace game
