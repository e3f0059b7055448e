#pragma once
#include <memory>

#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The guest kinds' saved entries, as the park record's load needs them.
class GuestDataHandler {
public:
    static GuestDataHandler& Instance();

    // Keeps the park record, appends an entry (locked, level 1, no experience) for every guest kind without one
    // and lifts entries saved at level 0 to level 1.
    void Init(std::shared_ptr<GamePlayStorageModel> storage);
    GuestStorageModel* GetGuestStorageModelById(int guestId);

private:
    std::shared_ptr<GamePlayStorageModel> storage_;
};

}  // namespace game
