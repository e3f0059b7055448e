/*
 * Keeps the items filed in one grid cell in the mode that fits the cell's visibility.
 * GuestGridOptimize inserts and removes items as they move and reports when the cell enters or
 * leaves the view.
 */
#include "game/park/scene/GuestGridItem.h"

#include <algorithm>

#include "game/park/scene/SkeGridOptimizeItem.h"

namespace game {

void GuestGridItem::InsertGuest(const std::shared_ptr<SkeGridOptimizeItem>& item) {
    list.push_back(item);
    item->lastXIndex = xIndex;
    item->lastYIndex = yIndex;
    // Set at once, because the item may come from a cell in the other state and this cell may not
    // change for a long time.
    item->SetPerformanceMode(!isWatching);
}

void GuestGridItem::RemoveGuest(const SkeGridOptimizeItem& item) {
    auto it = std::find_if(list.begin(), list.end(), [&](const auto& p) { return p.get() == &item; });
    if (it != list.end()) list.erase(it);
}

void GuestGridItem::OnCameraIn() {
    // The grid reports to its cells at every camera move, so a cell whose state is unchanged
    // returns before touching its items.
    if (isWatching) return;
    isWatching = true;
    SetModeOfAll(false);
}

void GuestGridItem::OnCameraOut() {
    if (!isWatching) return;
    isWatching = false;
    SetModeOfAll(true);
}

void GuestGridItem::SetModeOfAll(bool performanceMode) {
    // Gone items are swept out here, before the loop, so it only reaches items that still have
    // something alive.
    std::erase_if(list, [](const auto& item) { return item->IsGone(); });
    for (const auto& item : list) item->SetPerformanceMode(performanceMode);
}

}  // namespace game
