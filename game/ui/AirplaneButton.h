#pragma once
#include <memory>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/time/CountDownTimer.h"
#include "game/ui/BubbleButtonBase.h"

namespace game {

// The side column's airplane countdown: the time the money airplane still flies; a tap moves the camera to it.
class AirplaneButton : public BubbleButtonBase {
public:
    static inline AirplaneButton* instance = nullptr;
    // The airplane's jump before its flight, and a frame's margin.
    static constexpr float kJumpTime = 1.6f;
    static constexpr float kMargin = 0.1f;

    eng::Ref<eng::Text> restTimeText;
    eng::Ref<eng::Button> focusAirplaneButton;

    template <class V>
    void Reflect(V& v) {
        ReflectBubble(v);
        v("restTimeText", restTimeText);
        v("focusAirplaneButton", focusAirplaneButton);
    }

    void Awake() override { instance = this; }
    void OnDestroy() override;
    void MInit() override;
    // Starts the countdown; a countdown still running is stopped first.
    void Init();
    void PauseTimer();
    void ContinueTimer();
    void OnFocusAirplaneButtonClicked();
    bool IsCounting() const { return _timer != nullptr; }

private:
    void OnSecond();
    void OnCountdownEnd();
    void HideCountdown();
    void StopTimer();

    std::shared_ptr<CountDownTimer> _timer;
    bool bound_ = false;
};

}  // namespace game
