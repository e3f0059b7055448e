#pragma once
#include <memory>

#include "game/state/handlers/IParkCounters.h"
#include "game/state/records/GamePlayStorageModel.h"

namespace game {

// The counters as the park record holds them, for as long as their own handlers are not there. The material
// text needs the material tables and stays empty.
class SavedParkCounters : public IParkCounters {
public:
    explicit SavedParkCounters(std::shared_ptr<const GamePlayStorageModel> storage) : storage_(std::move(storage)) {}

    int GetHotSellTotalSuccTimes() const override { return storage_->hotSellTotalSuccTimes; }
    int GetSchoolGuestSuccTime() const override { return storage_->schoolGuestSuccTime; }
    int GetAirplaneTotalSuccStartTimes() const override { return storage_->AirplaneTotalSuccStartTimes; }
    int GetTreasureHuntTotalStartTimes() const override { return storage_->treasureHuntTotalStartTimes; }
    int GetMascotTotalSuccGenerateGuestNum() const override { return storage_->mascotTotalSuccGenerateGuestNum; }
    int GetOrderFinishedTimes() const override { return storage_->orderFinishedTimes; }
    int GetBiddingFinishTimes() const override { return storage_->biddingFinishTimes; }
    void AppendMaterialZoneAndPirUnlockCondition(std::string&) const override {}
    int GetSnowSculptureCurNum() const override;
    FunctionCardUseConditionEnum GetFunctionCardUseCondition() const override {
        return storage_->functionCardUseCondition;
    }
    int GetOpenIllustratedBookWindowTimes() const override { return storage_->openIllustratedBookWindowTimes; }

private:
    std::shared_ptr<const GamePlayStorageModel> storage_;
};

}  // namespace game
