#pragma once
#include <functional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"
#include "game/treasurehunt/TreasureHuntLevelAwardItem.h"

namespace game {

// The list of every level's clearance reward of a run, shown for a few seconds.
class TreasureHuntPassLevelAwardWindowItem : public eng::Component {
public:
    static constexpr float kShowSeconds = 3;

    eng::Ref<eng::Transform> awardItemParent;
    eng::Ref<TreasureHuntLevelAwardItem> awardItem;

    template <class V>
    void Reflect(V& v) {
        v("awardItemParent", awardItemParent);
        v("awardItem", awardItem);
    }

    // Shows one line per level, hides itself 3 s later and then calls `complete` when given.
    void Init(const std::vector<TreasureHuntClearanceRewardDto>& awardData, std::function<void()> complete);
    const std::vector<eng::Ref<TreasureHuntLevelAwardItem>>& Lines() const { return lines_; }

private:
    void ClearLines();

    std::vector<eng::Ref<TreasureHuntLevelAwardItem>> lines_;
    int shown_ = 0;
};

}  // namespace game
