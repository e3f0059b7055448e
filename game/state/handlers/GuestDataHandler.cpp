#include "game/state/handlers/GuestDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/GuestConfigMgr.h"

namespace game {

GuestDataHandler& GuestDataHandler::Instance() {
    return eng::SingletonInstance<GuestDataHandler>();
}

void GuestDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    storage_ = std::move(storage);
    const auto& kinds = GuestConfigMgr::Instance().GetGuestConfigs();
    for (const auto& row : kinds)
        if (!GetGuestStorageModelById(row.id)) storage_->guestStorage.emplace_back(row.id, false, 1, 0);
    for (auto& guest : storage_->guestStorage)
        if (guest.level == 0) guest.level = 1;
    guestIdAndProfitDict.clear();
    for (const auto& row : kinds) guestIdAndProfitDict[row.id] = ProfitAtSavedLevel(row.id);
}

GuestStorageModel* GuestDataHandler::GetGuestStorageModelById(int guestId) {
    for (auto& guest : storage_->guestStorage)
        if (guest.id == guestId) return &guest;
    return nullptr;
}

NormalAndAttributeProfit GuestDataHandler::ProfitAtSavedLevel(int guestId) {
    const GuestStorageModel* entry = GetGuestStorageModelById(guestId);
    const GuestLevelConfig* level = GuestConfigMgr::Instance().GetGuestLevelConfigByIdAndLevel(guestId, entry->level);
    if (!level) return {};
    return {level->profit + 1, level->attributeValue + 1};
}

}  // namespace game
