#pragma once
#include "engine/core/Component.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/guests/ski/SkiAniData.h"

namespace game {

// The advanced slope's runs: one of the four at random, and the two points leading from the cable car's top
// station to the runs' starts.
class SkiHighPathMgr : public eng::Component {
public:
    static constexpr int MAX_SKI_PATH_NUM = 10;

    eng::Ref<eng::GameObject> enterPoint1;
    eng::Ref<eng::GameObject> enterPoint2;

    template <class V>
    void Reflect(V& v) {
        v("enterPoint1", enterPoint1);
        v("enterPoint2", enterPoint2);
    }

    // A new record for a uniformly random advanced run, without a fall.
    static SkiAniData GetSkiAni();
};

}  // namespace game
