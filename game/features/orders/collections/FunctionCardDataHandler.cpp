/*
 * Lists the function cards with the amounts owned, applies a card's effect, and records in the
 * saved state whether the player has had or used one. Init supplies the storage and comes first:
 * without it the state reads NeverHave and changes to it are dropped, though cards can still be
 * listed and used. The first gain is heard through the getFunctionCard event, and the listener
 * stays only while the state is NeverHave. A use takes the card from ItemDataHandler, then sends
 * guests through GuestBurst or adds coins.
 */
#include "game/features/orders/collections/FunctionCardDataHandler.h"

#include <algorithm>

#include "engine/core/Singleton.h"
#include "game/core/config/FunctionCardConfigMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/features/orders/collections/GuestBurst.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/MainDataHandler.h"

namespace game {

namespace {

// Builds the listener under one fixed key. Adding and removing both go through here, so they name
// the same listener.
eng::Delegate<int> CardGainListener() {
    return eng::Delegate<int>::Static("FunctionCardDataHandler.OnGetFunctionCard",
                                      [](int itemId) { FunctionCardDataHandler::Instance().OnGetFunctionCard(itemId); });
}

}  // namespace

FunctionCardDataHandler& FunctionCardDataHandler::Instance() {
    return eng::SingletonInstance<FunctionCardDataHandler>();
}

void FunctionCardDataHandler::Init(std::shared_ptr<GamePlayStorageModel> storage) {
    _storage = std::move(storage);
    auto& channel = EventMgr::Instance().getFunctionCard;
    // Removed before the state is looked at, so a second Init neither doubles the listener nor
    // keeps one that the newly loaded state no longer needs.
    channel.RemoveListener(CardGainListener());
    if (GetFunctionCardUseCondition() == FunctionCardUseConditionEnum::NeverHave)
        channel.AddListener(CardGainListener());
}

void FunctionCardDataHandler::OnGetFunctionCard(int) {
    // Only the first gain counts: a later one must not take Used back to HaveButNotUsed, nor cause
    // another save.
    if (!_storage || _storage->functionCardUseCondition != FunctionCardUseConditionEnum::NeverHave) return;
    _storage->functionCardUseCondition = FunctionCardUseConditionEnum::HaveButNotUsed;
    EventMgr::Instance().getFunctionCard.RemoveListener(CardGainListener());
    MainDataHandler::SaveLocalData();
}

FunctionCardUseConditionEnum FunctionCardDataHandler::GetFunctionCardUseCondition() const {
    return _storage ? _storage->functionCardUseCondition : FunctionCardUseConditionEnum::NeverHave;
}

std::vector<FunctionCardDTO> FunctionCardDataHandler::GetAllFunctionCardDTOs(bool onlyHave) {
    std::vector<FunctionCardDTO> list;
    for (const auto& card : FunctionCardConfigMgr::Instance().GetAllFunctionCardConfigs()) {
        FunctionCardDTO dto;
        if (const auto* item = ItemConfigMgr::Instance().GetItemConfigById(card.itemId)) dto.itemConfig = *item;
        dto.functionCardConfig = card;
        dto.bigNumItemData = BigNumItemData(card.itemId, ItemDataHandler::Instance().GetItemNum(card.itemId));
        // Tested after the amount is read, so with onlyHave a card at 0 is left out, while the
        // full list keeps it with amount 0.
        if (onlyHave && !(dto.bigNumItemData.num > BigNumber::ZERO)) continue;
        list.push_back(dto);
    }
    // Only the full list is kept. An owned-only request leaves the stored one alone, so lookups by
    // id do not lose the cards the player lacks.
    if (!onlyHave) _functionCardDtoList = list;
    return list;
}

// Searches the list stored by the last GetAllFunctionCardDTOs(false). Before such a call it finds
// nothing, and the amounts are those of that moment, not the current ones.
std::optional<FunctionCardDTO> FunctionCardDataHandler::GetFunctionCardDTOById(int functionCardItemId) const {
    for (const auto& dto : _functionCardDtoList)
        if (dto.bigNumItemData.itemId == functionCardItemId) return dto;
    return std::nullopt;
}

bool FunctionCardDataHandler::HasEffect(FunctionCardTypeId type) {
    return type == FunctionCardTypeId::CoinCard || type == FunctionCardTypeId::GetGuestCard;
}

DataHandlerCallResult FunctionCardDataHandler::TryUseFunctionCard(const BigNumItemData& item) {
    auto ids = FunctionCardConfigMgr::Instance().GetAllFunctionCardItemIdList();
    if (std::find(ids.begin(), ids.end(), item.itemId) == ids.end())
        return DataHandlerCallResult::GetFail("ID输入有误");
    ItemDataHandler& items = ItemDataHandler::Instance();
    if (!(items.GetItemNum(item.itemId) > BigNumber::ZERO)) return DataHandlerCallResult::GetFail("该物品已用完");
    const FunctionCardConfig* card = FunctionCardConfigMgr::Instance().GetItemConfigById(item.itemId);
    if (!card) return DataHandlerCallResult::GetFail("配置获取失败");
    if (!HasEffect(card->typeId)) return DataHandlerCallResult::GetFail("该道具卡没有使用效果");
    // Every refusal lies above this line, so a failed call costs nothing. One card goes per call,
    // whatever amount `item` carries.
    items.SpendItem(BigNumItemData(item.itemId, BigNumber(1)));
    if (card->typeId == FunctionCardTypeId::GetGuestCard) GuestBurst::Get().GenerateGuestsByFunctionCard(card->effectiveMultiple);
    if (card->typeId == FunctionCardTypeId::CoinCard) {
        BigNumber coins = items.CalculateCoinCardToCoinNum(item.itemId, 1);
        // A negative result is raised to 0, so using a coin card cannot take coins away.
        if (coins < BigNumber::ZERO) coins = BigNumber::ZERO;
        items.GainItem(BigNumItemData::GetCoin(coins));
    }
    SetUsed();
    MainDataHandler::SaveLocalData();
    return DataHandlerCallResult::GetSucc();
}

void FunctionCardDataHandler::SetUsed() {
    if (!_storage) return;
    _storage->functionCardUseCondition = FunctionCardUseConditionEnum::Used;
    // Once Used, a gain has nothing left to record, so the listener goes even if no gain was ever
    // noted.
    EventMgr::Instance().getFunctionCard.RemoveListener(CardGainListener());
}

int FunctionCardDataHandler::GetFuncCardEffectiveMultiple(int itemId) const {
    const auto* card = FunctionCardConfigMgr::Instance().GetItemConfigById(itemId);
    // An id without a card row gives 0 rather than an error.
    return card ? card->effectiveMultiple : 0;
}

int FunctionCardDataHandler::GetFuncCardEffectiveTime(int itemId) const {
    const auto* card = FunctionCardConfigMgr::Instance().GetItemConfigById(itemId);
    return card ? card->effectiveTime : 0;
}

}  // namespace game
