#pragma once

namespace eng {

// What the rewarded-ads stand-in makes of the next ads it loads and shows.
enum class AdOutcome {
    Ok,                  // loaded; shown: opening, reward earned, closed
    LoadFails,           // failed to load
    ShowFails,           // loaded; shown: failed to show
    ClosedBeforeReward,  // loaded; shown: opening, closed (no reward)
    Expires,             // loaded, then no longer loaded after the expiry delay; showing it then fails to show
};

}  // namespace eng
