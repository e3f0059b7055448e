/*
 * Flies a tappable airplane to endPoint: Init plays the jump, OnJumpComplete starts the flight or
 * holds it for the tutorial, and taps pay coins and slow the flyer for a while. Update sends it
 * off fast once its time is up or its taps are used up, and it destroys itself on arrival. Speed
 * changes go through MoveAt, which replaces the single tween in _tweener.
 */
#include "game/features/events/Airplane.h"

#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/GameConfig.h"
#include "game/core/time/TimeMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventDataHandler.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/IBubbleEventServices.h"

namespace game {

namespace {
constexpr float kJumpTime = 1.6f;
constexpr float kSlowFactor = 5;
constexpr float kSlowTimeScale = 0.6f;
constexpr float kLeaveFactor = 3;
constexpr float kLeaveTimeScale = 1.75f;
constexpr float kCoinMultiple = 1.5f;

float Distance(eng::Vector3 a, eng::Vector3 b) {
    const eng::Vector3 d = a - b;
    return std::sqrt(d.x * d.x + d.y * d.y + d.z * d.z);
}
}  // namespace

void Airplane::Init() {
    if (meshRenderer) meshRenderer->SetEnabled(true);
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    _isInTotalTime = true;
    eng::Ref<Airplane> self(this);
    // The jump's 1.6 s are added so that it does not use up flight time. The timer only clears a
    // flag, which Update then acts on.
    if (TimeMgr::instance)
        _totalTimer = TimeMgr::instance->DelayDoByTimer(
            GameConfig::airPlaneTotalFlyTime + kJumpTime,
            [self] {
                if (Airplane* a = self.Get()) a->_isInTotalTime = false;
            },
            nullptr);
    _clickTimes = 0;
    _isInQuickFlyState = false;
    _isInit = true;
    // Without a skeleton no end-of-jump event would come, so the jump counts as done at once. This
    // stays below the timer's creation because the tutorial branch pauses that timer.
    if (!deerSke || !deerSke->animationState()) {
        OnJumpComplete();
        return;
    }
    auto entry = deerSke->animationState()->SetAnimation(0, "1", false);
    if (!entry) {
        OnJumpComplete();
        return;
    }
    entry->OnComplete.Add(eng::Delegate<eng::TrackEntry&>::Lambda(this, "jump", [this](eng::TrackEntry&) {
        // ContinueForTutorial can start the flight before the jump animation ends; without this
        // test the late event would put a tutorial flyer back to waiting.
        if (!IsFlying() && !_isInQuickFlyState) OnJumpComplete();
    }));
}

void Airplane::OnJumpComplete() {
    jumpCompleteEvent.Invoke();
    if (!_isTutorial) {
        StartFly();
        return;
    }
    // The tutorial flyer waits, tappable through the tutorial, with its clock held until the flight starts.
    if (deerSke && deerSke->animationState()) deerSke->animationState()->SetAnimation(0, "2", true);
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
    if (_totalTimer) _totalTimer->Pause();
    BubbleEventServices::Get().AirplaneButtonPause();
}

void Airplane::StartFly() {
    _flyDistance = Distance(transform().position(), endPoint);
    // Measured from where the flyer is now: 30 units and a flight time of 10 s give 3 units a
    // second.
    _baseSpeed = _flyDistance / GameConfig::airPlaneTotalFlyTime;
    if (deerSke && deerSke->animationState()) deerSke->animationState()->SetAnimation(0, "4", true);
    MoveAt(_baseSpeed);
    if (boxCollider2D) boxCollider2D->SetEnabled(true);
}

void Airplane::ContinueForTutorial() {
    if (!_isInit || IsFlying() || _isInQuickFlyState) return;
    StartFly();
    if (_totalTimer) _totalTimer->Resume();
    BubbleEventServices::Get().AirplaneButtonContinue();
}

void Airplane::MoveAt(float speed, bool destroyOnArrive) {
    if (_tweener) _tweener->Kill();
    _tweener = nullptr;
    // With nothing to travel no tween is made, so a leaving flyer is destroyed here, as no arrival
    // would come to do it.
    if (speed <= 0 || Distance(transform().position(), endPoint) <= 0) {
        if (destroyOnArrive) eng::Object::Destroy(&gameObject());
        return;
    }
    _tweener = eng::Tweens::Move(transform(), endPoint, speed);
    // Makes the number given to Move count as units per second instead of a duration.
    _tweener->SetSpeedBased(true);
    if (destroyOnArrive) {
        eng::Ref<Airplane> self(this);
        _tweener->OnComplete([self] {
            if (Airplane* a = self.Get()) eng::Object::Destroy(&a->gameObject());
        });
    }
}

void Airplane::SetTimeScale(float scale) {
    if (deerSke && deerSke->animationState()) deerSke->animationState()->timeScale = scale;
}

void Airplane::SetSortingLayer(const std::string& sortingLayer) {
    if (meshRenderer) meshRenderer->sortingLayerName = sortingLayer;
}

void Airplane::OnClick() {
    // Only a flyer in flight takes taps: not while it jumps, waits for the tutorial or leaves.
    if (!_isInit || _isInQuickFlyState || !IsFlying()) return;
    IBubbleEventServices& services = BubbleEventServices::Get();
    auto& money = AirplaneGiveMoneyEventDataHandler::Instance();
    services.Analytics(BubbleEventsAnalyticsEnum::ClickRichManAirplane);
    // Only the first tap sets the profit formula and counts the event for today, and it does so
    // before the coin amount is asked for below.
    if (!_isClicked) {
        money.SetCurProfitFormula();
        money.AddTheTimesOfFinishedEventToday();
        _isClicked = true;
    }
    ++_clickTimes;
    // A tap during the slow period only restarts that period; the running tween is left alone.
    if (_slowFlyTimer && _slowFlyTimer->IsRunning()) {
        _slowFlyTimer->ResetTime();
    } else if (TimeMgr::instance) {
        SetTimeScale(kSlowTimeScale);
        MoveAt(_baseSpeed / kSlowFactor);
        eng::Ref<Airplane> self(this);
        _slowFlyTimer = TimeMgr::instance->DelayDoByTimer(
            GameConfig::airPlaneSlowFlyDuringTime,
            [self] {
                if (Airplane* a = self.Get()) a->EndSlowFly();
            },
            nullptr);
    }
    const eng::Vector3 pos = transform().position();
    services.PlayGetCoinTextEffect(pos + eng::Vector3{0, 1, 0}, money.GetCoinNumOneClick(), kCoinMultiple);
    services.PlayAirplaneGetCoinEffect(pos);
    money.AddCoinByClick();
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::GetResWhenFly1, 1);
}

void Airplane::EndSlowFly() {
    _slowFlyTimer = nullptr;
    if (_isInQuickFlyState) return;
    SetTimeScale(1);
    MoveAt(_baseSpeed);
}

bool Airplane::GetIsFinishClick() const { return !_isInTotalTime || _clickTimes >= GameConfig::airPlaneMaxClickNum; }

void Airplane::Update() {
    if (!_isInit || _isInQuickFlyState) return;
    // With a limit of 10, the tenth tap is still paid in OnClick and the flyer leaves on the next
    // Update.
    if (_isInTotalTime && _clickTimes < GameConfig::airPlaneMaxClickNum) return;
    BeginLeaving();
}

void Airplane::BeginLeaving() {
    // Set first, since it makes taps, later Updates and EndSlowFly return early, so nothing puts
    // the leaving speed back to normal.
    _isInQuickFlyState = true;
    if (_slowFlyTimer) _slowFlyTimer->Stop();
    _slowFlyTimer = nullptr;
    if (boxCollider2D) boxCollider2D->SetEnabled(false);
    SetTimeScale(kLeaveTimeScale);
    if (IsFlying())
        MoveAt(kLeaveFactor * _baseSpeed, true);
    else
        eng::Object::Destroy(&gameObject());
}

void Airplane::PauseFly() {
    if (!IsFlying() || !_totalTimer) return;
    // The flight and its total clock stop together, so a paused flyer loses none of its time.
    _tweener->Pause();
    _totalTimer->Pause();
}

void Airplane::ContinueFly() {
    if (!_tweener || !_tweener->IsActive() || !_totalTimer) return;
    _tweener->Play();
    _totalTimer->Resume();
}

void Airplane::OnDestroy() {
    if (_totalTimer) _totalTimer->Free();
    if (_slowFlyTimer) _slowFlyTimer->Free();
    if (_tweener) _tweener->Kill();
    AirplaneGiveMoneyEventMgr::ShowGatherBubbleIfFull();
}

}  // namespace game
