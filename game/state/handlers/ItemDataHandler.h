#pragma once
#include <memory>
#include <vector>

#include "game/core/config/ItemMainType.h"
#include "game/state/handlers/IDataHandler.h"
#include "game/state/handlers/IItemUseHandlers.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/ItemStorageModel.h"
#include "game/state/records/UseItemResult.h"

namespace game {

// The owner of the player's items: the only place where amounts change. Each change raises the item's event.
class ItemDataHandler : public IDataHandler {
public:
    ItemStorageModel storage;

    static ItemDataHandler& Instance();

    void Init() override { LoadLocalData(); }
    void LoadLocalData() override;
    void SaveLocalData() override;

    // The first entry of the item; a new zero entry when there is none (never null).
    UserBigNumItemData& GetOwnItemByItemId(int itemId);
    UserBigNumItemData& GainNewUserItem(int itemId, BigNumber num);
    int GetUUid();

    BigNumber GetItemNum(int itemId) { return GetOwnItemByItemId(itemId).num; }
    BigNumber GetOwnCoin() { return GetItemNum(BigNumItemData::COIN); }
    BigNumber GetExpNum() { return GetItemNum(BigNumItemData::EXP); }

    bool CheckIsItemEnough(const BigNumItemData& itemData) { return GetItemNum(itemData.itemId) >= itemData.num; }
    // Amounts naming the same item are summed before they are compared with what is owned.
    bool CheckIsItemsEnough(const std::vector<BigNumItemData>& itemData);
    bool IsCoinEnough(BigNumber num) { return CheckIsItemEnough(BigNumItemData::GetCoin(num)); }
    bool IsExpEnough(int needExp) { return IsExpEnough(BigNumber(needExp)); }
    bool IsExpEnough(BigNumber num) { return CheckIsItemEnough(BigNumItemData::GetExp(num)); }
    bool CheckIsExpEnough(int expNum) { return IsExpEnough(BigNumber(expNum)); }
    bool CheckIsExpEnough(BigNumber num) { return IsExpEnough(num); }

    void GainItem(const BigNumItemData& itemData);
    void GainItem(int itemId, BigNumber num) { GainItem(BigNumItemData(itemId, num)); }
    void GainItems(const std::vector<BigNumItemData>& itemData);

    bool SpendItem(const BigNumItemData& itemData);
    // Checks the whole list, spends it and runs the full save.
    DataHandlerCallResult SpendItem(const std::vector<BigNumItemData>& itemData);

    void TryInvokeItemChangeEvent(int itemId);

    // Uses a function card (one is taken) or a snow sculpture (the whole amount is taken); writes nothing.
    UseItemResult UseItem(const BigNumItemData& itemData);
    void SetItemUseHandlers(std::shared_ptr<IItemUseHandlers> handlers) { useHandlers_ = std::move(handlers); }

    // The coins num coin cards are worth at the park's current income; zero, with a log, for any other item.
    BigNumber CalculateCoinCardToCoinNum(int itemId, int num);
    // The park's income over that many minutes.
    BigNumber ChangeMinuteCoinToNum(int minute);

private:
    // The display-only coin cards: one second and one minute of income.
    static constexpr int CoinCard1Min = 52311;
    static constexpr int CoinCard1Sec = 52312;

    std::shared_ptr<IItemUseHandlers> useHandlers_;
    UseItemResult UseWith(const BigNumItemData& itemData, ItemMainType mainType);
    static UseItemResult Refuse(const std::string& message);
    // The minutes of income a coin card pays; 0 when the card table has no row for it.
    static int FuncCardEffectiveTime(int itemId);
    static std::vector<BigNumItemData> SumPerItem(const std::vector<BigNumItemData>& itemData);
};

}  // namespace game
