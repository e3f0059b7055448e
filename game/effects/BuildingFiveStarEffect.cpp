#include "game/effects/BuildingFiveStarEffect.h"

#include <string>

#include "engine/anim/TrackEntry.h"
#include "game/effects/EffectParts.h"

namespace game {

void BuildingFiveStarEffect::PlayEffect(eng::Vector3 point, int starNum, int scale, bool isInUi,
                                        EffectCallback complete) {
    BeginPlay();
    float base = isInUi ? 1 : 0.01f;
    auto factor = static_cast<float>(scale);
    transform().SetLocalScale(eng::Vector3{base, base, 1} * factor);
    transform().SetLocalPosition(point + eng::Vector3{0, 1, 0} * (factor * (isInUi ? 200.f : 2.f)));
    std::string animation = "1_" + std::to_string(starNum == 0 ? 5 : starNum);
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
