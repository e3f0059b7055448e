#pragma once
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
// runs the park loses praise every few seconds. When the bar is full it completes and destroys itself.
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

protected:
    void OnDestroy() override;

private:
    std::shared_ptr<IntervalTimer> intervalTimer;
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

    void SetFill(float fill);
    void StartProgressBar();
    void IntervalHandle();
    void RequestTextEffect();
    void Complete();
    static void Guard(const char* step, const std::function<void()>& action);
};

}  // namespace game
