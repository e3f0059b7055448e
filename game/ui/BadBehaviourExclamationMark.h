#pragma once
#include <memory>

#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/core/events/GameEvent.h"
#include "game/ui/BubbleButtonBase.h"

namespace game {

// The side column's exclamation mark: out while any guest misbehaves, its bar running down with the oldest
// misbehaviour; a tap moves the camera there and points a finger at it.
class BadBehaviourExclamationMark : public BubbleButtonBase {
public:
    static inline BadBehaviourExclamationMark* instance = nullptr;
    static constexpr float kFingerDelay = 5;

    eng::Ref<eng::Image> progressBar;
    // Raised whenever the mark is hidden.
    GameEvent<> onHide;

    template <class V>
    void Reflect(V& v) {
        ReflectBubble(v);
        v("progressBar", progressBar);
    }

    void Awake() override;
    void OnDestroy() override;
    void Update() override;
    void MInit() override { type = DynamicBubbleType::ExclamationMarks; }
    void Show();
    void Hide();
    void OnClick();
    void OnClickForTutorial();
    void ShowFingerOnGuest();
    void OnHotSellStateChange(bool isStart);
    bool IsWanted() const { return originShouldShowBtn; }

private:
    void KillPulse();

    eng::Button* btn = nullptr;
    std::shared_ptr<eng::Tween> zoomDTAni;
    bool originShouldShowBtn = false;
    // A hint finger stands on the mark (it goes at the mark's next tap).
    bool fingerOnMark_ = false;
};

}  // namespace game
