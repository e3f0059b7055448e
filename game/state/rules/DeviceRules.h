#pragma once
#include <optional>
#include <vector>

#include "game/core/config/DeviceConfig.h"
#include "game/core/util/BigNumber.h"
#include "game/core/records/DataHandlerCallResult.h"
#include "game/state/records/DeviceStorageModel.h"
#include "game/state/records/GameGuestGiveTipsUnlockData.h"
#include "game/state/records/ParkObjStateEnum.h"

namespace game {

// The device rules around the saved levels: the state of a level in the detail window, the price of the next
// level and of one use, and the coins an ad grants when the player is a little short.
class DeviceRules {
public:
    // The row of the saved level; null with an error log without an entry.
    static const DeviceConfig* GetConfigByDeviceId(parkObjIdEnum deviceId);
    static ParkObjStateEnum GetDeviceState(parkObjIdEnum deviceId, int level);
    // The level-1 price while locked, else the price of the level after the saved one.
    static BigNumber GetNextLevelUnlockCoin(parkObjIdEnum deviceId);
    // The ad is offered when the coins missing lie strictly between 1 and 20 minutes of income.
    static bool CanWatchAd(parkObjIdEnum deviceId, BigNumber& lackOfCoin);
    // After the ad: grants the coins still missing (none when nothing is missing any more), then buys the level.
    static DataHandlerCallResult TryUpdateAfterAd(parkObjIdEnum deviceId);
    // The price of one use: the sell price, plus the level profit of the sculpture on a sculpture base.
    static BigNumber GetDeviceSettleCoin(parkObjIdEnum deviceId);
    static bool IsStoreCoinFull(parkObjIdEnum deviceId);
    // The guests' wishes: every saved device, in saved order, whose next level can be wished for.
    static std::vector<GameGuestGiveTipsUnlockData> GetCurAllCanUpgradeDevice();
    // The same wishes appended to `into`.
    static void AppendCurAllCanUpgradeDevice(std::vector<GameGuestGiveTipsUnlockData>& into);
    // The next level below the last one, when its first price item is owned and its conditions pass.
    static std::optional<GameGuestGiveTipsUnlockData> CheckIsDeviceCanUpgradeForGameTips(
        const DeviceStorageModel& storage);

private:
    static BigNumber LackOfCoin(parkObjIdEnum deviceId);
    static float SculptureProfitOnBase(parkObjIdEnum baseId);
};

}  // namespace game
