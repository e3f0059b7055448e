#pragma once
#include "game/core/config/BiddingConfig.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// One bidding offer as the windows show it: the row and its reward at a given income per minute.
struct BiddingDTO {
    const BiddingConfig* biddingConfig = nullptr;
    BigNumItemData reWardResource;

    BiddingDTO() = default;
    BiddingDTO(const BiddingConfig* config, const BigNumber& formula) : biddingConfig(config) {
        if (config && !config->rewards.empty())
            reWardResource = BigNumItemData(config->rewards[0].itemId, formula * config->rewards[0].num);
        else
            reWardResource = BigNumItemData::GetCoin(BigNumber(0));
    }
};

}  // namespace game
