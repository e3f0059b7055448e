#pragma once
#include <vector>

#include "game/core/config/BiddingConfig.h"

namespace game {

// The bidding merchant's offers.
class BiddingConfigMgr {
public:
    // The offer drawn first while no contract has been finished.
    static constexpr int firstOfferId = 16;

    static BiddingConfigMgr& Instance();

    void Init();

    // A new list of every offer; the caller removes offers from it while drawing.
    std::vector<const BiddingConfig*> GetAllBiddingConfigs() const;
    // Null with an error log for an unknown offer.
    const BiddingConfig* GetBiddingConfigById(int id) const;
    // Null with a log line when offer 16 is missing.
    const BiddingConfig* GetTheFirst12HourBidding() const;

private:
    std::vector<BiddingConfig> _configs;
};

}  // namespace game
