/*
 * Keeps the frame light invisible until PlayInAnim, then swings its alpha between 0.3 and 1, one
 * second each way, without end.
 */
#include "game/features/events/hotsell/HotSellPageAnim2.h"

#include "engine/core/GameObject.h"
#include "engine/ui/UiTweens.h"

namespace game {

void HotSellPageAnim2::Awake() {
    if (edgeLight) edgeLight->SetAlpha(0);
}

void HotSellPageAnim2::PlayInAnim() {
    if (!edgeLight) return;
    edgeLight->SetAlpha(0.3f);
    eng::UiTweens::Fade(*edgeLight, 1, 1)->SetLoops(-1, eng::LoopType::Yoyo).SetLink(edgeLight->gameObject());
}

}  // namespace game
