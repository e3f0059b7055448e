#pragma once
#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/SmallFunction.h"
#include "engine/data/RefField.h"
#include "engine/core/Vector.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "game/core/config/GuestBehaviorEnum.h"
#include "game/core/events/GameEvent.h"
#include "game/park/input/IClickInScene.h"

namespace game {

class Guest;
class GuestBadBehaviourConfig;
class IntervalTimer;
class ReducePraiseValueTextEffect;

// The tappable marker over a misbehaviour: its bar fills in 30 s, every tap pushes it on by a tenth, and while it
// runs the park loses praise every few seconds. When the bar is full it completes and goes back to its pool (one
// not handed out by a pool is destroyed); each use of a pooled marker starts as a fresh copy of the template does.
// Holders keep a BadBehaviourMarkerRef, which lets go when the use it was taken for is over.
class BadBehaviourObj : public eng::Component, public IClickInScene {
public:
    eng::Ref<eng::Image> progressBarImg;
    eng::Ref<eng::BoxCollider2D> body;
    eng::Ref<eng::GameObject> progressBarContainer;
    GuestBehaviorEnum behaviorEnum = GuestBehaviorEnum::None;
    // Raised after each tap.
    GameEvent<> onClick;

    template <class V>
    void Reflect(V& v) {
        v("progressBarImg", progressBarImg);
        v("body", body);
        v("progressBarContainer", progressBarContainer);
    }

    void Awake() override;
    void Init(eng::Vector3 clickMaskLocalPos, eng::Vector3 clickSize, eng::Vector3 progressBarLocalPos, float duration,
              eng::Transform* parent, GuestBehaviorEnum kind, eng::SmallFunction<void()> complete, Guest* bindingGuest);
    void OnClick() override;
    float GetProgress() const;
    bool HasClicked() const { return hasClickedAtLeastOnce; }
    bool IsPublicityEarned() const { return doesClickUnderTheSpecifiedRate; }
    eng::Vector3 GetTargetPos() const { return transform().position(); }
    eng::Vector3 GetObjPos() const { return GetTargetPos(); }
    Guest* GetBindingGuest() const;
    void Stop();
    void Pause();
    void Resume();
    void PauseForTutorial() { Pause(); }
    void ResumeForTutorial() { Resume(); }
    void TrySetEffectSortingOrderForTutorial();
    // Counts the uses that are over: a holder's use is current while this is what it was when it took the marker.
    uint32_t Use() const { return use; }

protected:
    void OnDestroy() override;

private:
    // Kept from one use to the next; armed (and in the timer service's list) while a use drains praise.
    std::shared_ptr<IntervalTimer> intervalTimer;
    bool draining = false;
    const GuestBadBehaviourConfig* config = nullptr;
    eng::Ref<Guest> bindingGuest;
    float totalDuration = 0;
    std::shared_ptr<eng::Tween> tweener;
    eng::SmallFunction<void()> complete;
    eng::Ref<ReducePraiseValueTextEffect> textEffect;
    bool hasClickedAtLeastOnce = false;
    bool doesClickUnderTheSpecifiedRate = false;
    bool isTutorial = false;
    bool completed = false;
    uint32_t use = 0;
    // The use the last text was asked for.
    uint32_t textRequestUse = 0;
    // The bar's sorting in the template: the tutorial raises it for one use.
    std::string barSortingLayer;

    void ResetForUse();
    // The end of a use: nothing of it reaches the marker any more, and the marker goes back to its pool.
    void GiveBack();
    void SetFill(float fill);
    void StartProgressBar();
    void IntervalHandle();
    void RequestTextEffect();
    void OnTextEffect(ReducePraiseValueTextEffect* effect);
    void Complete();
    static void Guard(const char* step, const std::function<void()>& action);
};

}  // namespace game
