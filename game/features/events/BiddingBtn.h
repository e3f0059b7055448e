#pragma once
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/tween/Sequence.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace game {

// The main page's bidding button: mirrors the signed contract (time left, or the reward ready with a shake) and
// opens the window that fits.
class BiddingBtn : public eng::Component {
public:
    static inline BiddingBtn* instance = nullptr;

    eng::Ref<eng::Button> button;
    eng::Ref<eng::Text> timeText;
    eng::Ref<eng::Text> acceptText;

    template <class V>
    void Reflect(V& v) {
        v("button", button);
        v("timeText", timeText);
        v("acceptText", acceptText);
    }

    void Awake() override;
    void OnDestroy() override;

    void Init() { Hide(); }
    void Hide();
    void OnClick();
    void SetBubbleIconCountdown(bool isInit);
    void SetBubbleIconReward();
    void PlayShakeAnim();
    void SetRemainTime(const std::string& remainTimeText);
    void SetBubbleIconRaiseTask() { TryStopShakeAnim(); }
    void TryStopShakeAnim();
    void ShowAndWaitForClick() { TryStopShakeAnim(); }
    void SignUp() {}
    void Reward() {}
    bool IsShaking() const { return static_cast<bool>(_shakeTweener); }

private:
    void Show(bool withTime);

    std::shared_ptr<eng::Sequence> _shakeTweener;
    bool _bound = false;
};

}  // namespace game
