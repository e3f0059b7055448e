/*
 * Passes the main page's effect requests to EffectMgr, and mask focusing to ImgEffectMgr.
 * EffectMgr is looked up on each call, and completions are wrapped by Call into the callback type
 * it takes. The bool results tell the caller whether the request was handed on, not whether the
 * effect has finished.
 */
#include "game/startup/MainPageEffects.h"

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/ImgEffectMgr.h"

namespace game {
namespace {

EffectCallback Call(IMainPageEffects::Done done) {
    // An empty Done stays an empty EffectCallback, so no wrapper is made around a function that
    // cannot be called.
    if (!done) return {};
    return EffectCallback::Static("main page effect", std::move(done));
}

}  // namespace

void MainPageEffects::PlayBreathEffect(eng::Transform& target, float scale) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayBreathEffect(&target, {}, scale);
}

void MainPageEffects::PlayShowTextEffect(eng::Vector3 worldPos, const std::string& text) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayShowTextEffect(worldPos, text, true);
}

bool MainPageEffects::PlayGetPraiseStarEffect1(eng::Vector3 start, eng::Vector3 target, Done landed) {
    EffectMgr* effects = EffectMgr::instance;
    // On false, landed has not been called and will not be, so whatever should follow the landing
    // is left to the caller.
    if (!effects) return false;
    effects->PlayGetPraiseStarEffect1(start, target, Call(std::move(landed)));
    return true;
}

bool MainPageEffects::PlayGetPraiseStarEffect2(eng::Vector3 start, eng::Vector3 target, Done landed) {
    EffectMgr* effects = EffectMgr::instance;
    if (!effects) return false;
    effects->PlayGetPraiseStarEffect2(start, target, Call(std::move(landed)));
    return true;
}

bool MainPageEffects::PlayRightBottomButtonShowEffect(std::shared_ptr<eng::Sprite> sprite, const std::string& name,
                                                      eng::Vector2 target, Done complete) {
    EffectMgr* effects = EffectMgr::instance;
    if (!effects) return false;
    effects->PlayRightBottomButtonShowEffect(std::move(sprite), name, target, Call(std::move(complete)));
    return true;
}

bool MainPageEffects::SetFocusPointInMask(eng::Image& mask, MaskReady ready) {
    // The focus effect may arrive after the mask is destroyed, so the callback keeps a Ref and
    // calls ready only while the image still exists.
    eng::Ref<eng::Image> image(&mask);
    ImgEffectMgr::SetFocusPointInMask(&mask, [image, ready](std::shared_ptr<ImgFocusMaskEffect>) {
        if (eng::Image* alive = image.Get(); alive && ready) ready(*alive);
    });
    // This path does not depend on EffectMgr::instance, so it has no case that answers false.
    return true;
}

}  // namespace game
