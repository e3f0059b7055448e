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
    // The report of a park rating rise: user id, rating level and owned coins as a whole number.
    void ReportUserDataWhenUpgrade();

private:
    void Record(const std::string& call);
};

}  // namespace game
