/*
 * Runs one showing of the balloon: Init resets it and flies it in, a tap is passed to HotSellMgr,
 * Leave flies it off, and Complete gives it back. canClick is set on arrival and cleared by the
 * first accepted tap or by Leave. _move holds the current flight, which is killed before another
 * starts, so an old completion cannot act on a later showing.
 */
#include "game/features/events/hotsell/HotSellAirBall.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/assets/ObjPoolMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/HotSellMgr.h"

namespace game {
namespace {

// Logged at every showing, made once.
const std::string kArrivedLine = "热卖热气球到达";

}  // namespace

void HotSellAirBall::OnDestroy() {
    if (_move) _move->Kill();
}

void HotSellAirBall::ResetShowing() {
    canClick = false;
    if (_move) _move->Kill();
    _move = nullptr;
    ResumeSortingLayer();
    SetFx(lightFx, false);
}

void HotSellAirBall::Init(bool isTutorial) {
    ResetShowing();
    // Set before the flight, because GetDuration measures from the current position: with the
    // default positions, about 25.5 units give about 6.4 seconds.
    transform().SetPosition(airBallStartPos);
    PlayFlyInAnim();
    if (isTutorial) {
        canClick = true;
        // Replaces the fly loop started above; the fire effect stays on.
        PlayStopAnim();
        transform().SetPosition(airBallStopPos);
        return;
    }
    _move = eng::Tweens::Move(transform(), airBallStopPos, GetDuration(airBallStopPos));
    _move->SetEase(eng::Ease::OutSine).OnComplete([self = eng::Ref<HotSellAirBall>(this)] {
        HotSellAirBall* ball = self.Get();
        if (!ball) return;
        ball->canClick = true;
        ball->PlayStopAnim();
        LogUtil::Log(kArrivedLine);
    });
}

void HotSellAirBall::OnClick() {
    if (!canClick) return;
    onClick.Invoke();
    canClick = false;
    HotSellMgr::Instance().OnHotSellAirBallClick();
}

void HotSellAirBall::Leave() {
    canClick = false;
    // Leave may come during the fly-in; killing that flight keeps its completion from making a
    // leaving balloon tappable.
    if (_move) _move->Kill();
    _move = eng::Tweens::Move(transform(), airBallLeavePos, GetDuration(airBallLeavePos));
    _move->SetEase(eng::Ease::InSine).OnComplete([self = eng::Ref<HotSellAirBall>(this)] {
        if (HotSellAirBall* ball = self.Get()) ball->Complete();
    });
    PlayFlyOutAnim();
}

void HotSellAirBall::Complete() {
    canClick = false;
    // The order matters: the manager lets go first, the listeners are dropped after hearing
    // onGone, and the release comes last because it may pool or destroy the object.
    HotSellMgr::Instance().OnAirBallGone(*this);
    onGone.Invoke();
    onGone.RemoveAllListeners();
    onClick.RemoveAllListeners();
    ObjPoolMgr::Release(&gameObject());
}

void HotSellAirBall::SetSortingLayer(const std::string& layer) {
    if (skeAnim) skeAnim->sortingLayerName = layer;
    if (fireFx) fireFx->sortingLayerName = layer;
    if (lightFx) lightFx->sortingLayerName = layer;
}

void HotSellAirBall::PlayLoop(const char* animation) {
    if (skeAnim && skeAnim->animationState()) skeAnim->animationState()->SetAnimation(0, animation, true);
}

void HotSellAirBall::SetFx(const eng::Ref<eng::ParticleSystem>& fx, bool on) {
    if (!fx) return;
    fx->gameObject().SetActive(on);
    if (on) fx->Play();
}

void HotSellAirBall::PlayFlyInAnim() {
    PlayLoop("fly");
    SetFx(fireFx, true);
}

void HotSellAirBall::PlayStopAnim() {
    PlayLoop("stop");
    SetFx(lightFx, true);
}

void HotSellAirBall::PlayFlyOutAnim() {
    PlayLoop("fly");
    SetFx(fireFx, true);
    SetFx(lightFx, false);
}

float HotSellAirBall::GetDuration(eng::Vector3 targetPos) const {
    return eng::Vector3::Distance(transform().position(), targetPos) * 0.25f;
}

}  // namespace game
