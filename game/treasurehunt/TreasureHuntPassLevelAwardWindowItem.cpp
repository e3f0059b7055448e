/*
 * Fills a list with one cloned line per reward, shows it, and hides it again after a fixed delay.
 * Init first destroys the lines left from the previous call, so repeated calls don't pile them up.
 * The counter shown_ ties each delayed hide to the Init that started it.
 */
#include "game/treasurehunt/TreasureHuntPassLevelAwardWindowItem.h"

#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/time/TimeMgr.h"
#include "game/treasurehunt/TreasureHuntClone.h"

namespace game {

void TreasureHuntPassLevelAwardWindowItem::Init(const std::vector<TreasureHuntClearanceRewardDto>& awardData,
                                                std::function<void()> complete) {
    gameObject().SetActive(true);
    ClearLines();
    // Empty data still shows the list, without lines, and the timed hide and callback follow as
    // usual.
    for (const TreasureHuntClearanceRewardDto& data : awardData) {
        TreasureHuntLevelAwardItem* line = TreasureHuntClone::Copy(awardItem.Get(), awardItemParent.Get());
        if (!line) continue;
        line->Init(data);
        lines_.emplace_back(line);
    }
    // A later Init restarts the 3 s; only the latest one hides the list.
    const int shown = ++shown_;
    if (!TimeMgr::instance) return;
    eng::Ref<TreasureHuntPassLevelAwardWindowItem> self(this);
    // With Init at 0 s and again at 2 s, the timer at 3 s holds 1 while shown_ is 2 and returns
    // without calling its `complete`; the timer at 5 s hides the list.
    TimeMgr::instance->DelayDo(kShowSeconds, [self, shown, complete = std::move(complete)] {
        TreasureHuntPassLevelAwardWindowItem* list = self.Get();
        if (!list || list->shown_ != shown) return;
        list->gameObject().SetActive(false);
        if (complete) complete();
    });
}

void TreasureHuntPassLevelAwardWindowItem::ClearLines() {
    // A line that is already gone yields null and is skipped.
    for (const auto& line : lines_)
        if (TreasureHuntLevelAwardItem* item = line.Get()) eng::Object::Destroy(&item->gameObject());
    lines_.clear();
}

}  // namespace game
