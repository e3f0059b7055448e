#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/EvaluationSystemReward.h"

namespace game {

// One reward cell of the rating window: the coins of the next level or a new guest kind.
class EvaluationSystemAward : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> numTxt;

    template <class V>
    void Reflect(V& v) {
        v("icon", icon);
        v("numTxt", numTxt);
    }

    void Init(const EvaluationSystemReward& reward);
};

}  // namespace game
