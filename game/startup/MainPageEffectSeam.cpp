/*
 * Answers the effects' questions about the main page by forwarding each to GameUI, TopBar or
 * PraiseAndProfitStateMgr. The singletons are looked up again on every call and nothing is cached,
 * so an effect can outlive the page: commands then do nothing and queries return a fallback.
 */
#include "game/startup/MainPageEffectSeam.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "game/ui/GameUI.h"
#include "game/ui/PraiseAndProfitStateMgr.h"
#include "game/ui/TopBar.h"

namespace game {

eng::Transform* MainPageEffectSeam::Root() { return GameUI::instance ? &GameUI::instance->transform() : nullptr; }

eng::Vector3 MainPageEffectSeam::WorldToLocalPos(eng::Vector3 world) {
    if (!GameUI::instance) return world;
    // GameUI answers in two dimensions; z is set to 0 so the result lies in the page's plane.
    eng::Vector2 local = GameUI::instance->WorldToLocalPos(world);
    return {local.x, local.y, 0};
}

eng::Vector2 MainPageEffectSeam::ScreenSize() { return GameUI::screenSize; }

void MainPageEffectSeam::LockFullScreen(float seconds) {
    if (GameUI::instance) GameUI::instance->LockFullScreen(seconds);
}

void MainPageEffectSeam::UnlockFullScreen() {
    if (GameUI::instance) GameUI::instance->UnlockFullScreen();
}

eng::Vector3 MainPageEffectSeam::GetCoinImgPos() {
    return TopBar::instance ? TopBar::instance->GetCoinImgPos() : eng::Vector3{};
}

void MainPageEffectSeam::PlayCoinScaleEffect() {
    if (TopBar::instance) TopBar::instance->PlayCoinScaleEffect();
}

eng::Vector3 MainPageEffectSeam::GetRatingButtonPos() {
    // Falls back in two steps: without a top bar or its button the coin icon's position is used,
    // and without a top bar that is the zero vector.
    eng::Button* button = TopBar::instance ? TopBar::instance->evaluationMessageBarBtn.Get() : nullptr;
    return button ? button->transform().position() : GetCoinImgPos();
}

void MainPageEffectSeam::SetRatingButtonSprite(std::shared_ptr<eng::Sprite> sprite) {
    if (TopBar::instance) TopBar::instance->SetEvaluationMessageBarBtnImgToSprite(std::move(sprite));
}

void MainPageEffectSeam::GetQueueDataPlayEffect() {
    if (PraiseAndProfitStateMgr::instance) PraiseAndProfitStateMgr::instance->GetQueueDataPlayEffect();
}

}  // namespace game
