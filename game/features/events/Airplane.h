#pragma once
#include <memory>
#include <string>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/input/BoxCollider2D.h"
#include "engine/tween/Tweener.h"
#include "game/core/events/EventTypes.h"
#include "game/core/time/CountDownTimer.h"
#include "game/park/input/IClickInScene.h"

namespace game {

// The money airplane: jumps in, flies slowly to a point at the top of the park; every tap pays coins and slows it
// for a second; after 30 taps or when its time is up it speeds away and is removed.
class Airplane : public eng::Component, public IClickInScene {
public:
    eng::Ref<eng::SkeletonAnimation> deerSke;
    eng::Ref<eng::Renderer> meshRenderer;
    eng::Ref<eng::BoxCollider2D> boxCollider2D;
    PlainEvent jumpCompleteEvent;
    eng::Vector3 endPoint{23, 36, 0};

    template <class V>
    void Reflect(V& v) {
        v("deerSke", deerSke);
        v("meshRenderer", meshRenderer);
        v("boxCollider2D", boxCollider2D);
    }

    void Update() override;
    void OnDestroy() override;

    void Init();
    void SetIsTutorial(bool isTutorial) {
        _isTutorial = isTutorial;
        _isTutorialClick = isTutorial;
    }
    void ContinueForTutorial();
    void SetSortingLayer(const std::string& sortingLayer);
    void ResumeSortingLayer() { SetSortingLayer("GameSceneTop"); }
    void OnClick() override;
    bool GetIsFinishClick() const;
    void PauseFly();
    void ContinueFly();

    int GetClickTimes() const { return _clickTimes; }
    bool IsFlying() const { return _tweener && _tweener->IsActive(); }
    bool IsSlowed() const { return _slowFlyTimer != nullptr; }
    bool IsLeaving() const { return _isInQuickFlyState; }
    float BaseSpeed() const { return _baseSpeed; }

private:
    void OnJumpComplete();
    void StartFly();
    // A speed-based move from where the flyer is to the end point; onArrive runs when it gets there.
    void MoveAt(float speed, bool destroyOnArrive = false);
    void SetTimeScale(float scale);
    void EndSlowFly();
    void BeginLeaving();

    std::shared_ptr<eng::Tweener<eng::Vector3>> _tweener;
    float _flyDistance = 0;
    float _baseSpeed = 0;
    bool _isInTotalTime = false;
    bool _isInQuickFlyState = false;
    int _clickTimes = 0;
    std::shared_ptr<CountDownTimer> _totalTimer;
    std::shared_ptr<CountDownTimer> _slowFlyTimer;
    bool _isClicked = false;
    bool _isInit = false;
    bool _isTutorial = false;
    bool _isTutorialClick = false;
};

}  // namespace game
