/*
 * Answers effect calls without drawing: each logs an error, and those that take a callback run it
 * before they return. The stars and the reveal share Finish; the mask has its own path because its
 * callback takes the image.
 */
#include "game/ui/MainPageEffectsUnwired.h"

#include "game/core/util/LogUtil.h"

namespace game {

void MainPageEffectsUnwired::Unwired(const std::string& effect) {
    LogUtil::LogErr("main page effects: " + effect + " is not wired");
}

// Returning true tells the caller that the callback stands for going on; with false it would go on
// by itself, a second time.
bool MainPageEffectsUnwired::Finish(const std::string& effect, const Done& done) {
    Unwired(effect);
    if (done) done();
    return true;
}

void MainPageEffectsUnwired::PlayBreathEffect(eng::Transform&, float) { Unwired("the breath"); }

void MainPageEffectsUnwired::PlayShowTextEffect(eng::Vector3, const std::string& text) {
    Unwired("the floating text (" + text + ")");
}

bool MainPageEffectsUnwired::PlayGetPraiseStarEffect1(eng::Vector3, eng::Vector3, Done landed) {
    return Finish("the praise star", landed);
}

bool MainPageEffectsUnwired::PlayGetPraiseStarEffect2(eng::Vector3, eng::Vector3, Done landed) {
    return Finish("the praise star", landed);
}

bool MainPageEffectsUnwired::PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite>, const std::string& name,
                                                             eng::Vector2, Done complete) {
    return Finish("the reveal of " + name, complete);
}

bool MainPageEffectsUnwired::SetFocusPointInMask(eng::Image& mask, MaskReady ready) {
    Unwired("the focus mask");
    // The caller gets its own mask back, without any effect around it.
    if (ready) ready(mask);
    return true;
}

}  // namespace game
