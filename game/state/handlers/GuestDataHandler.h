#pragma once
#include <map>
#include <memory>

#include "game/state/records/GamePlayStorageModel.h"
#include "game/state/records/NormalAndAttributeProfit.h"

namespace game {

// The guest kinds' saved entries, as the park record's load needs them, and their profit multipliers.
class GuestDataHandler {
public:
    // Guest kind to the multipliers of its saved level.
    std::map<int, NormalAndAttributeProfit> guestIdAndProfitDict;

    static GuestDataHandler& Instance();

    // Keeps the park record, appends an entry (locked, level 1, no experience) for every guest kind without one,
    // lifts entries saved at level 0 to level 1 and builds the multipliers anew.
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    GuestStorageModel* GetGuestStorageModelById(int guestId);

private:
    // (level profit + 1, level attribute value + 1); (0, 0) when the kind's level has no row.
    NormalAndAttributeProfit ProfitAtSavedLevel(int guestId);

    std::shared_ptr<GamePlayStorageModel> storage_;
};

}  // namespace game
