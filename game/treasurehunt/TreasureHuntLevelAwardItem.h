#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"

namespace game {

// One line of the level award list: the level and the kind of its clearance reward (the icon is the template's).
class TreasureHuntLevelAwardItem : public eng::Component {
public:
    eng::Ref<eng::Text> levelNumTxt;
    eng::Ref<eng::Image> awardIcon;
    eng::Ref<eng::Text> awardNameTxt;

    template <class V>
    void Reflect(V& v) {
        v("levelNumTxt", levelNumTxt);
        v("awardIcon", awardIcon);
        v("awardNameTxt", awardNameTxt);
    }

    void Init(const TreasureHuntClearanceRewardDto& data);
    // The name of a clearance reward kind as the list shows it.
    static const char* RewardTypeName(TreasureHuntClearanceRewardTypeEnum type);
};

}  // namespace game
