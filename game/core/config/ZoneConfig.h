#pragma once
#include <optional>
#include <string>
#include <vector>

#include "game/core/util/BigNumber.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// One zone: its unlock conditions and price, the ticket price it adds and what it contains.
class ZoneConfig {
public:
    parkObjIdEnum id = parkObjIdEnum::None;
    std::string name;
    std::vector<std::string> unlockCondition;
    std::vector<BigNumItemData> unlockCost;
    std::string ticketPriceIncrease;
    std::string desc;
    std::string unlockDesc;
    std::vector<parkObjIdEnum> containDevices;
    std::vector<parkObjIdEnum> containBuilding;
    int tipsGuestWordConfigId = 0;

    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("name", name);
        v("unlockCondition", unlockCondition);
        v("unlockCost", unlockCost);
        v("ticketPriceIncrease", ticketPriceIncrease);
        v("desc", desc);
        v("unlockDesc", unlockDesc);
        v("containDevices", containDevices);
        v("containBuilding", containBuilding);
        v("tipsGuestWordConfigId", tipsGuestWordConfigId);
    }

    // Open from the start: no condition, or the first is "-1".
    bool IsDefaultUnlock() const;
    std::optional<std::string> GetConditionValueStr(int conditionId) const;
    // The experience condition's value, remembered once read; zero without one.
    BigNumber GetUnlockExp() const;
    BigNumber GetTicketPriceIncrease() const;
    // The coin price (the first cost entry); null when unlocking costs nothing.
    const BigNumItemData* GetUnlockCoin() const;

private:
    // Derived from the table on first use; identical on every computation.
    mutable std::optional<BigNumItemData> unlockNeedExpItemData;
};

}  // namespace game
