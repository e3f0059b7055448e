#pragma once
#include <memory>
#include <string>

#include "game/features/events/IParkEventServices.h"

namespace game {

// The installed services; null until start-up installs them (callers then do nothing, and ads fail).
class ParkEventServices {
public:
    static IParkEventServices* Get();
    static void Install(std::shared_ptr<IParkEventServices> services);
    // An ad through the installed services; without any, the failure runs at once.
    static void WatchRewardAd(int adBtnPos, IParkEventServices::Action success, IParkEventServices::Action fail);
    static void Analytics(const std::string& event);
};

}  // namespace game
