#pragma once
#include <memory>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/time/IntervalTimer.h"
#include "game/ui/RedPointPos.h"

namespace game {

// One notification dot. Dots form a tree by position: a dot names its parent's position, and an aggregating
// parent shows while one of its children does. A dot without picture still takes part in the tree.
class RedPoint : public eng::Component {
public:
    RedPointPos redPointPos = RedPointPos::None;
    RedPointPos fatherPointPos = RedPointPos::None;
    eng::Ref<eng::Image> redPointImg;
    // Above 0: the dot re-checks itself at this interval.
    float intervalCheckDuration = -1;

    template <class V>
    void Reflect(V& v) {
        v("redPointPos", redPointPos);
        v("fatherPointPos", fatherPointPos);
        v("redPointImg", redPointImg);
        v("intervalCheckDuration", intervalCheckDuration);
    }

    void Start() override;
    void OnDestroy() override;

    void TryShowRedPoint();
    // The check of this dot alone, then its ancestors'; part of a walk already on this position.
    void CheckAndWalkUp();
    void OnRedPointShowEvent(RedPointPos pos);
    void OnRedPointClear(RedPointPos pos);
    void AddSubPoint(RedPointPos pos);
    void RemoveSubPoint(RedPointPos pos);
    const std::vector<RedPointPos>& GetSubPointPosList() const { return _subPointPosList; }
    bool IsShowNow() const { return _isShowNow; }

private:
    void SetShown(bool shown);

    std::vector<RedPointPos> _subPointPosList;
    std::shared_ptr<IntervalTimer> _timer;
    bool _isShowNow = false;
};

}  // namespace game
