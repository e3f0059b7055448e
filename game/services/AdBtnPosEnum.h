#pragma once
#include <string>

namespace game {

// The rewarded-ad placements, numbered from 0; the names go into the ad analytics event names.
#define AD_BTN_POS_VALUES(X) \
    X(None) X(DeviceWindowGetCoin) X(BiddingDouble) X(AddCoinWindow) X(OfflineProfitDouble) X(ResidentAd) \
    X(GetCoin) X(Mascot) X(GatherMaterialAllGain) X(AddStar) X(SchoolGuest) X(HotSellStart) X(HotSellDouble) \
    X(GoTreasureHunt) X(TreasureHuntResurgence) X(SupplyOrder) X(GainAdOrderFree) X(GuestUpgradeDouble) \
    X(MaterialFinishAll)

enum class AdBtnPosEnum : int {
#define X(n) n,
    AD_BTN_POS_VALUES(X)
#undef X
};

// The declared name of the value ("" for a number outside the list).
std::string AdBtnPosName(AdBtnPosEnum value);

}  // namespace game
