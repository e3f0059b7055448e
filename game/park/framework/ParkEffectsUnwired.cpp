/*
 * Answers each effect call with an error line and then finishes it on the spot. Completions run
 * inside the Play call, before it returns, so a caller must have its own state ready before it
 * asks for an effect. Scene changes come before the completion, which therefore finds the park as
 * it would be after the effect.
 */
#include "game/park/framework/ParkEffectsUnwired.h"

#include <string>

#include "engine/core/GameObject.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/IZoneUnlockEffect.h"

namespace game {
namespace {

// Completions are optional, and calling an empty std::function would throw.
void Call(const IParkEffects::Action& action) {
    if (action) action();
}

}  // namespace

void ParkEffectsUnwired::Unwired(const char* effect) {
    LogUtil::LogErr(std::string("park effects: ") + effect + " is not wired");
}

void ParkEffectsUnwired::PlayGetCoinEffect(eng::Vector3, const BigNumber&) { Unwired("the coin effect"); }

void ParkEffectsUnwired::PlayGetCoinEffectForTutorial(eng::Vector3, const BigNumber&) {
    Unwired("the tutorial's coin effect");
}

void ParkEffectsUnwired::PlayGetCoinTextEffect(eng::Vector3, const BigNumber&, float) {
    Unwired("the coin text");
}

void ParkEffectsUnwired::PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete, Action eachComplete) {
    Unwired("the coin flight");
    // Keeps the order of a real flight, coins first and the end last, with eachComplete called
    // once whatever the amount.
    Call(eachComplete);
    Call(complete);
}

void ParkEffectsUnwired::PlayDeviceUnlockEffect(eng::Vector3, std::optional<std::string>, Action complete) {
    Unwired("the device unlock burst");
    Call(complete);
}

void ParkEffectsUnwired::PlayDeviceUpgradeTransformEffect(eng::SpriteRenderer*, SpritePtr, SpritePtr, eng::Vector3,
                                                          Action complete, float, float, int) {
    Unwired("the picture swap");
    Call(complete);
}

void ParkEffectsUnwired::PlayGuardrailEffect(eng::GameObject&) { Unwired("the guard rail"); }

void ParkEffectsUnwired::PlayUnlockDeviceDropEffect(const std::vector<eng::GameObject*>& unlockedDeviceObjs,
                                                    eng::Vector3, Action complete, bool, int, int, float) {
    Unwired("the device drop");
    // The objects come in hidden, and without this they would stay so, since no drop animation
    // shows them.
    for (eng::GameObject* obj : unlockedDeviceObjs)
        if (obj) obj->SetActive(true);
    Call(complete);
}

void ParkEffectsUnwired::PlayZoneUnlockEffect(IZoneUnlockEffect& zone, eng::Vector3, Action complete) {
    Unwired("the zone unlock build");
    // The guard rail step is left out: a ZoneMgrBase would send it back here through ParkEffects
    // and only log a second error line.
    zone.OnZoneUnlockEffectComplete();
    zone.OnViewZoneScene();
    Call(complete);
}

void ParkEffectsUnwired::CreateBirdEffect(eng::Vector3, eng::Transform*, BirdHandOver handOver, bool) {
    Unwired("the bird");
    // The receiver gets a null bird and an empty follow-up, so it has to test both before use;
    // giveBack can be called and does nothing.
    if (handOver) handOver(nullptr, {}, [] {});
}

void ParkEffectsUnwired::PlayTreeSnowEffect(eng::Vector3, eng::Transform*) { Unwired("the tree's snow"); }

}  // namespace game
