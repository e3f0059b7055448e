#pragma once
#include <vector>

#include "game/state/rules/GamePropertyItemBase.h"
#include "game/state/rules/IValueFilter.h"

namespace game {

// A value read from its own base, then passed through the contributions bound to it: the normal pass first, the
// put-back pass after, each in the order the contributions were bound. Recomputed on every read.
class GameValuePropertyItem : public GamePropertyItemBase {
public:
    // The contributions live in the same registry as this item, for the whole run.
    std::vector<const IValueFilter*> valueFilters;
    std::vector<const IValueFilter*> putBackValueFilters;

    using GamePropertyItemBase::GamePropertyItemBase;

    void Init() override { ResetBaseProperty(true); }
    void ResetBaseProperty(bool isInit) override;
    double GetValue() const override;
    void AddFilter(const IValueFilter* valueFilter, bool isPutBack);
};

}  // namespace game
