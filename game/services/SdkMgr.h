#pragma once
#include <string>
#include <vector>

namespace game {

// The facade of the publisher SDK, as far as the state calls it: each call is logged and recorded in order
// ("VemraSdkReportRetained 2"), so a run and its tests can see what reached the SDK.
class SdkMgr {
public:
    std::vector<std::string> calls;

    static SdkMgr& Instance();

    void VemraSdkReportRetained(int day);
};

}  // namespace game
