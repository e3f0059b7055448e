/*
 * Puts the task picture at a given point, enlarged, and then flies it back to its resting place
 * while its scale returns to 1. SetFlyTaskImgToCenter has to run first, because it stores the
 * resting position that SetFlyTaskToTargetPos flies to.
 */
#include "game/ui/maintask/FlyTaskImg.h"

#include "engine/tween/Tweens.h"

namespace game {

void FlyTaskImg::Awake() {
    SceneInstance<FlyTaskImg>::Awake();
    gameObject().SetActive(false);
}

void FlyTaskImg::Init() {
    m_Tran = static_cast<eng::RectTransform*>(&transform());
    oldPos = transform().localPosition();
}

void FlyTaskImg::SetFlyTaskImgToCenter(eng::Vector3 worldPos) {
    Init();
    gameObject().SetActive(true);
    if (auto* button = MainTaskButton.Get()) button->SetActive(true);
    // Shifts the body left by its own width: one 300 wide starts at x = -300 and later slides back
    // to 0.
    if (auto* body = btnRightBody.Get()) body->SetLocalPosition({-body->rect().width, 0, 0});
    transform().SetPosition({worldPos.x, worldPos.y, 0});
    transform().SetLocalScale(transform().localScale() * maxScale);
}

void FlyTaskImg::SetFlyTaskToTargetPos(std::function<void()> complete) {
    if (auto* button = MainTaskButton.Get()) button->SetActive(true);
    if (auto* body = btnRightBody.Get())
        eng::Tweens::MoveLocal(*body, {0, 0, 0}, kBodySeconds)->SetDelay(kBodyDelay).SetEase(eng::Ease::OutCirc);
    auto fly = eng::Tweens::MoveLocal(transform(), oldPos, kFlySeconds);
    fly->SetEase(eng::Ease::OutCirc);
    eng::Ref<FlyTaskImg> self(this);
    // The picture is looked up again through the Ref when the flight ends; `complete` runs whether
    // or not it still exists.
    fly->OnComplete([self, complete = std::move(complete)] {
        if (FlyTaskImg* image = self.Get()) image->gameObject().SetActive(false);
        if (complete) complete();
    });
    eng::Tweens::Scale(transform(), {1, 1, 1}, kFlySeconds);
}

}  // namespace game
