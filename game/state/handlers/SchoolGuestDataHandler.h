#pragma once
#include <memory>

#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The school bus's saved state: the one free bus of a saved game, the count of buses that released their
// children, and today's count of buses taken after an ad.
class SchoolGuestDataHandler {
public:
    static SchoolGuestDataHandler& Instance();

    void Init(std::shared_ptr<GamePlayStorageModel> storage) { _storage = std::move(storage); }
    bool IsFreeSchoolGuestUsed() const { return _storage->isUsedFreeSchoolGuestTime; }
    // Takes the free bus and saves at once.
    void UseFreeSchoolGuest();
    // A bus starts releasing: counted (saved with the next save) and announced.
    void StartSchoolBusEvent();
    int GetSchoolGuestSuccTime() const { return _storage->schoolGuestSuccTime; }
    void AddSchoolGuestSuccTime() { ++_storage->schoolGuestSuccTime; }
    int GetSchoolGuestAdTimesToday() const;
    void AddSchoolGuestAdTimesToday();

private:
    std::shared_ptr<GamePlayStorageModel> _storage = GamePlayDataHandler::Instance().SharedStorage();
};

}  // namespace game
