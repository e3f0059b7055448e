/*
 * Lays frames over runs of unmet rows, moves the rows and separators into them, and takes it all
 * down after a delay. The caller's callback runs before the frames are hidden, which is its chance
 * to move the rows back out; HideMask itself recovers only the separators.
 */
#include "game/ui/upgrade/EvaluationSystemCanNotUpgradeMask.h"

#include "engine/ui/RectTransform.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {

// Gives the middle of the run, counting downwards. With a row size of 50 and OnePosY 0, first 1
// and count 2 give 0 - 50 - 25 = -75, halfway between the rows at -50 and -100.
float EvaluationSystemCanNotUpgradeMask::FrameY(int first, int count) const {
    return OnePosY - conditionSizeY * static_cast<float>(first) - 0.5f * conditionSizeY * static_cast<float>(count - 1);
}

// The group must not be empty, because its first key is read for the position. nextLine carries on
// from one group to the next, so no separator is used twice.
void EvaluationSystemCanNotUpgradeMask::PlaceFrame(eng::Image& frame, const Group& group, size_t& nextLine) {
    const int count = static_cast<int>(group.size());
    auto& rect = static_cast<eng::RectTransform&>(frame.transform());
    const float height = conditionSizeY * static_cast<float>(count);
    rect.SetSizeDelta({rect.sizeDelta().x, height});
    rect.SetAnchoredPosition({rect.anchoredPosition().x, FrameY(group.begin()->first, count)});
    frame.gameObject().SetActive(true);
    // A run of n rows needs n - 1 separators. Three rows of 50 make a height of 150, which puts
    // them at 25 and -25 around the centre.
    for (int j = 0; j < count - 1; ++j) {
        if (nextLine >= lines.size() || !lines[nextLine]) {
            LogUtil::LogErr("rating window: not enough separators for the unmet conditions");
            break;
        }
        eng::Image& line = *lines[nextLine++];
        line.transform().SetParent(&frame.transform(), false);
        auto& lineRect = static_cast<eng::RectTransform&>(line.transform());
        lineRect.SetAnchoredPosition({lineRect.anchoredPosition().x, height / 2 - conditionSizeY * static_cast<float>(j + 1)});
        line.gameObject().SetActive(true);
    }
    for (const auto& [number, row] : group)
        if (row) row->transform().SetParent(&frame.transform(), true);
}

void EvaluationSystemCanNotUpgradeMask::SetNotCanUpgradeCauseMessage(const std::vector<Group>& groups,
                                                                     std::function<void()> complete) {
    gameObject().SetActive(true);
    size_t nextLine = 0;
    for (size_t i = 0; i < groups.size(); ++i) {
        if (groups[i].empty()) continue;
        if (i >= bgs.size() || !bgs[i]) {
            LogUtil::LogErr("rating window: not enough frames for the unmet conditions");
            break;
        }
        PlaceFrame(*bgs[i], groups[i], nextLine);
    }
    // The mask is looked up again when the delay ends, as it may be gone by then; the callback
    // runs either way.
    eng::Ref<EvaluationSystemCanNotUpgradeMask> self(this);
    auto finish = [self, complete = std::move(complete)] {
        if (complete) complete();
        if (auto* mask = self.Get()) mask->HideMask();
    };
    if (TimeMgr::instance)
        TimeMgr::instance->DelayDo(kShowTime, finish);
    else
        finish();
}

void EvaluationSystemCanNotUpgradeMask::HideMask() {
    for (auto& frame : bgs)
        if (frame) frame->gameObject().SetActive(false);
    for (auto& line : lines)
        if (line) {
            line->transform().SetParent(&transform(), false);
            line->gameObject().SetActive(false);
        }
    gameObject().SetActive(false);
}

}  // namespace game
