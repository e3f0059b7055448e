#pragma once
#include <functional>
#include <map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/ui/upgrade/EvaluationSystemCondition.h"

namespace game {

// Frames the unmet conditions of the rating window for 2 s: one frame per run of consecutive unmet rows, the
// rows lifted into their frame with separators between them.
class EvaluationSystemCanNotUpgradeMask : public eng::Component {
public:
    // Row number to row, in order; one map per run of unmet rows.
    using Group = std::map<int, EvaluationSystemCondition*>;
    static constexpr float kShowTime = 2;

    std::vector<eng::Ref<eng::Image>> bgs;
    std::vector<eng::Ref<eng::Image>> lines;
    float conditionSizeY = 50;
    float OnePosY = 0;

    template <class V>
    void Reflect(V& v) {
        v("bgs", bgs);
        v("lines", lines);
        v("conditionSizeY", conditionSizeY);
        v("OnePosY", OnePosY);
    }

    void SetNotCanUpgradeCauseMessage(const std::vector<Group>& groups, std::function<void()> complete);
    void HideMask();
    // The frame's local y for a run of `count` rows whose first row is `first`.
    float FrameY(int first, int count) const;

private:
    void PlaceFrame(eng::Image& frame, const Group& group, size_t& nextLine);
};

}  // namespace game
