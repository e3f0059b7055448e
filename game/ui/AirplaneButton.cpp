/*
 * Runs the airplane countdown in the side column: Init starts a timer, OnSecond refreshes the
 * text, and OnCountdownEnd puts the bubble away. If the airplane leaves the scene early, OnSecond
 * stops the timer and takes the same hiding path. The shared _timer pointer doubles as the running
 * flag, so each ending path sets it to null.
 */
#include "game/ui/AirplaneButton.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "game/core/config/GameConfig.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/DateUtil.h"
#include "game/ui/DynamicBubbleVessel.h"
#include "game/ui/IMainPageQueries.h"

namespace game {

void AirplaneButton::OnDestroy() {
    StopTimer();
    if (instance == this) instance = nullptr;
}

void AirplaneButton::MInit() { type = DynamicBubbleType::AirplaneButton; }

void AirplaneButton::Init() {
    StopTimer();
    if (restTimeText) {
        restTimeText->gameObject().SetActive(true);
        restTimeText->SetText(DateUtil::SecToFormatMinStr(static_cast<int>(GameConfig::airPlaneTotalFlyTime)));
    }
    if (TimeMgr::instance) {
        // The timer callbacks hold a Ref and not a bare this, so one that fires after the button
        // is gone finds null and does nothing.
        eng::Ref<AirplaneButton> self(this);
        // The timer outlasts the flight by 1.6 + 0.1 s: a flight time of 60 gives a 61.7 s timer,
        // though the text starts from 60.
        _timer = TimeMgr::instance->DelayDoByTimer(
            GameConfig::airPlaneTotalFlyTime + kJumpTime + kMargin,
            [self] {
                if (AirplaneButton* b = self.Get()) b->OnCountdownEnd();
            },
            [self] {
                if (AirplaneButton* b = self.Get()) b->OnSecond();
            });
        eng::Log::Info("_timer=" + std::to_string(reinterpret_cast<uintptr_t>(_timer.get())));
    }
    // Init runs once per countdown, so the flag keeps one tap from calling the listener several
    // times.
    if (!bound_ && focusAirplaneButton) {
        bound_ = true;
        focusAirplaneButton->onClick.AddListener(
            eng::Delegate<>::Method(this, &AirplaneButton::OnFocusAirplaneButtonClicked));
    }
}

void AirplaneButton::StopTimer() {
    if (_timer) _timer->Stop();
    _timer = nullptr;
}

void AirplaneButton::OnSecond() {
    if (_timer && restTimeText)
        restTimeText->SetText(DateUtil::SecToFormatMinStr(static_cast<int>(_timer->getCurRestTime())));
    if (!IMainPageQueries::Get().IsAirplaneNull()) return;
    eng::Log::Info("场景中飞机为空");
    StopTimer();
    eng::Log::Info("_timer已置空2");
    HideCountdown();
}

void AirplaneButton::OnCountdownEnd() {
    _timer = nullptr;
    eng::Log::Info("_timer已置空1");
    HideCountdown();
}

void AirplaneButton::HideCountdown() {
    try {
        if (DynamicBubbleVessel::instance)
            DynamicBubbleVessel::instance->ManuallyHideBubbleByType(DynamicBubbleType::AirplaneButton, false);
        // Init switches the text object back on for the next countdown.
        if (restTimeText) restTimeText->gameObject().SetActive(false);
    } catch (const std::exception& e) {
        eng::Log::Error(std::string("airplane countdown: ") + e.what());
    }
}

void AirplaneButton::PauseTimer() {
    if (!_timer) {
        eng::Log::Info("_timer为空");
        return;
    }
    _timer->Pause();
}

void AirplaneButton::ContinueTimer() {
    if (_timer) _timer->Resume();
}

void AirplaneButton::OnFocusAirplaneButtonClicked() { IMainPageQueries::Get().LookAtTheAirplane(); }

}  // namespace game
