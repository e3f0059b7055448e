#pragma once
#include <string>

#include "game/state/records/FunctionCardUseConditionEnum.h"

namespace game {

// The counters the progress report, the park rating and the main tasks read from the park events, orders,
// materials, collections and treasure hunt. Their handlers answer through this when they exist.
class IParkCounters {
public:
    virtual ~IParkCounters() = default;
    virtual int GetHotSellTotalSuccTimes() const = 0;
    virtual int GetSchoolGuestSuccTime() const = 0;
    virtual int GetAirplaneTotalSuccStartTimes() const = 0;
    virtual int GetTreasureHuntTotalStartTimes() const = 0;
    virtual int GetMascotTotalSuccGenerateGuestNum() const = 0;
    virtual int GetOrderFinishedTimes() const = 0;
    virtual int GetBiddingFinishTimes() const = 0;
    // "zone,pits|" per material zone, appended to `out`.
    virtual void AppendMaterialZoneAndPirUnlockCondition(std::string& out) const = 0;
    std::string GetMaterialZoneAndPirUnlockConditionToString() const {
        std::string text;
        AppendMaterialZoneAndPirUnlockCondition(text);
        return text;
    }
    virtual int GetSnowSculptureCurNum() const = 0;
    virtual FunctionCardUseConditionEnum GetFunctionCardUseCondition() const = 0;
    virtual int GetOpenIllustratedBookWindowTimes() const = 0;
};

}  // namespace game
