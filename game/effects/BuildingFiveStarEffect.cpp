#include "game/effects/BuildingFiveStarEffect.h"

#include <string>

#include "engine/anim/TrackEntry.h"
#include "game/effects/EffectParts.h"

namespace game {

namespace {
constexpr int kRowStars = 5;
}  // namespace

void BuildingFiveStarEffect::PlayEffect(eng::Vector3 point, int starNum, int scale, bool isInUi,
                                        EffectCallback complete) {
    BeginPlay();
    float base = isInUi ? 1 : 0.01f;
    auto factor = static_cast<float>(scale);
    transform().SetLocalScale(eng::Vector3{base, base, 1} * factor);
    transform().SetLocalPosition(point + eng::Vector3{0, 1, 0} * (factor * (isInUi ? 200.f : 2.f)));
    // The row holds five stars; a phase that counts more (a building's last phase never ends) shows the full row
    // beyond the fifth, as it does when a row was just completed (0).
    const int shown = starNum <= 0 || starNum > kRowStars ? kRowStars : starNum;
    std::string animation = "1_" + std::to_string(shown);
    eng::TrackEntry* entry = EffectParts::PlayOnce(buildStarSkeletonGraphic.Get(), animation);
    if (!Require(entry != nullptr, "the star skeleton's animation \"" + animation + "\"")) {
        complete.Invoke();
        DestroySelf();
        return;
    }
    entry->OnComplete.Add(eng::Delegate<eng::TrackEntry&>::Lambda(this, "stars", Guard([this, complete](eng::TrackEntry&) {
        complete.Invoke();
        DestroySelf();
    })));
}

}  // namespace game
