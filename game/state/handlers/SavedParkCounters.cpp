/*
 * Counts the unlocked snow sculptures from the record's list on each call; an empty list gives 0.
 */
#include "game/state/handlers/SavedParkCounters.h"

#include <algorithm>

namespace game {

int SavedParkCounters::GetSnowSculptureCurNum() const {
    const auto& list = storage_->snowSculptures;
    return static_cast<int>(std::count_if(list.begin(), list.end(), [](const auto& s) { return s.isUnlocked; }));
}

}  // namespace game
