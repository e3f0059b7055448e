#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bridge/JavaCallRecord.h"
#include "engine/bridge/VemraSdkStandIn.h"
#include "engine/core/Log.h"

namespace {

// Calls of every shape, so that each slot is refilled with another method, more or fewer arguments, and other
// kinds where it held strings (and strings longer than the room it was made with).
const std::vector<eng::JavaCall> kMixedCalls = {
    {"VemraSdkReportLoadComplete", {}},
    {"ReportUserWhenEnterGame", {"a-user-id-well-past-the-room-a-value-is-made-with-0123456789", "4", "2147483647"}},
    {"LogEvent", {"GamePlay_GuestBadBehaviourHappen"}},
    {"VemraSdkReportRetained", {2}},
    {"VemraSdkReportCompleteTutorial", {3, "Newer1"}},
    {"LogEvent", {true}},
    {"Mixed", {1.5f, 2.25, int64_t{1} << 40, eng::JavaValue()}},
    {"LogEvent", {"Plot_3"}},
    {"VemraSdkReportLoadComplete", {}},
    {"ReportUserWhenUpgrade", {"u", "5", "12"}},
};

TEST(JavaCallRecord, KeepsTheLatestCallsInOrderAndDropsTheOldest) {
    // Capacity 1 replaces its only slot with each call, 3 goes round several times in ten calls,
    // and the full size drops nothing.
    for (size_t capacity : {size_t{1}, size_t{3}, kMixedCalls.size()}) {
        eng::JavaCallRecord record(capacity);
        EXPECT_EQ(record.Capacity(), capacity);
        for (size_t n = 1; n <= kMixedCalls.size(); ++n) {
            record.Add(kMixedCalls[n - 1]);
            const size_t kept = std::min(n, capacity);
            // The expected window is the last kept calls: with capacity 3 after call 5, n - kept
            // is 2, so it holds indexes 2 to 4.
            const std::vector<eng::JavaCall> expected(kMixedCalls.begin() + static_cast<std::ptrdiff_t>(n - kept),
                                                      kMixedCalls.begin() + static_cast<std::ptrdiff_t>(n));
            EXPECT_EQ(record.Calls(), expected) << "capacity " << capacity << ", after call " << n;
        }
    }
}

TEST(JavaCallRecord, PublisherStandInKeepsItsLatestCallsAndLogsEachAsBefore) {
    eng::Log::SetOutputEnabled(false);
    std::vector<std::string> lines;
    const int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        lines.push_back(std::string(level == eng::LogLevel::Warning ? "warning " : "info ") + text);
    });
    // A separate object from the one in the bridge, so its history starts empty.
    eng::VemraSdkStandIn sdk;
    const size_t total = eng::VemraSdkStandIn::kKeptCalls + 44;
    auto eventCall = [](size_t i) { return eng::JavaCall{"LogEvent", {"Event_" + std::to_string(i)}}; };
    for (size_t i = 0; i < total; ++i) sdk.CallStatic(eventCall(i));
    sdk.CallStatic({"ReportUserWhenEnterGame", {"123", "4", "2147483647"}});
    sdk.CallStatic({"Nope", {1, 2.5, false, int64_t{-9}}});
    eng::Log::RemoveListener(token);

    std::vector<eng::JavaCall> expected;
    // The last two calls take two of the places, so the events start at index 44 + 2 = 46.
    for (size_t i = total + 2 - eng::VemraSdkStandIn::kKeptCalls; i < total; ++i) expected.push_back(eventCall(i));
    expected.push_back({"ReportUserWhenEnterGame", {"123", "4", "2147483647"}});
    expected.push_back({"Nope", {1, 2.5, false, int64_t{-9}}});
    EXPECT_EQ(sdk.Calls(), expected);

    // Every call is logged once, including those the history has dropped, such as Event_0.
    ASSERT_EQ(lines.size(), total + 2);
    EXPECT_EQ(lines[0], "info publisher sdk: LogEvent(\"Event_0\")");
    EXPECT_EQ(lines[total - 1], "info publisher sdk: LogEvent(\"Event_" + std::to_string(total - 1) + "\")");
    EXPECT_EQ(lines[total], "info publisher sdk: ReportUserWhenEnterGame(\"123\", \"4\", \"2147483647\")");
    // An unknown method is logged as a warning but kept in the history; doubles are written with
    // six decimals.
    EXPECT_EQ(lines[total + 1], "warning publisher sdk: no method Nope(1, 2.500000, false, -9)");
}

}  // namespace
