#pragma once

namespace eng {

// Real-time delays of the rewarded-ads stand-in, in seconds.
struct AdTimings {
    double load = 1.0;    // load request -> loaded / failed to load
    double open = 0.2;    // show -> opening / failed to show
    double watch = 3.0;   // opening -> reward earned (closing early happens halfway)
    double close = 0.3;   // reward earned -> closed
    double expire = 2.0;  // loaded -> no longer loaded, for AdOutcome::Expires
};

}  // namespace eng
