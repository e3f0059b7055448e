#include "game/state/handlers/GuestDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/state/handlers/StateTables.h"

namespace game {

GuestDataHandler& GuestDataHandler::Instance() {
    return eng::SingletonInstance<GuestDataHandler>();
}

void GuestDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    storage_ = std::move(storage);
    for (const auto& row : StateTables::Instance().guests)
        if (!GetGuestStorageModelById(row.id)) storage_->guestStorage.emplace_back(row.id, false, 1, 0);
    for (auto& guest : storage_->guestStorage)
        if (guest.level == 0) guest.level = 1;
}

GuestStorageModel* GuestDataHandler::GetGuestStorageModelById(int guestId) {
    for (auto& guest : storage_->guestStorage)
        if (guest.id == guestId) return &guest;
    return nullptr;
}

}  // namespace game
