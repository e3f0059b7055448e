/*
 * Pins how a bridge value is written to the log, compared, converted and overwritten. A value's
 * kind counts as well as its content, so asking for the wrong kind gives no value. A whole call is
 * written as its method name followed by the text of its arguments.
 */
#include <gtest/gtest.h>

#include <climits>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/bridge/JavaCall.h"
#include "engine/bridge/JavaValue.h"

namespace {

TEST(JavaValue, LogTextOfEveryKind) {
    struct Case {
        eng::JavaValue value;
        std::string text;
    };
    // The expected text is made from the same type as the value, so -0.1f goes through float. In
    // fixed notation 1e300 and the lowest double run to more than 300 characters.
    const std::vector<Case> cases = {
        {eng::JavaValue(), "void"},
        {true, "true"},
        {false, "false"},
        {INT_MIN, std::to_string(INT_MIN)},
        {int64_t{INT64_MAX}, "9223372036854775807"},
        {1.5f, std::to_string(1.5f)},
        {-0.1f, std::to_string(-0.1f)},
        {-0.1, std::to_string(-0.1)},
        {1e300, std::to_string(1e300)},
        {-1.7976931348623157e308, std::to_string(-1.7976931348623157e308)},
        {"", "\"\""},
        {"Plot_3", "\"Plot_3\""},
    };
    std::string appended = "kept: ";
    for (const Case& c : cases) {
        EXPECT_EQ(c.value.ToText(), c.text);
        // Cuts back to the six characters of the prefix, so each case proves that AppendText adds
        // to existing text without replacing it.
        appended.resize(6);
        c.value.AppendText(appended);
        EXPECT_EQ(appended, "kept: " + c.text);
    }
    const eng::JavaCall call{"Report", {3, "Newer1", 0.5}};
    std::string line = "sdk: ";
    call.AppendText(line);
    EXPECT_EQ(line, "sdk: Report(3, \"Newer1\", 0.500000)");
    EXPECT_EQ(call.ToText(), "Report(3, \"Newer1\", 0.500000)");
}

// A value copied over one of another kind is the new value only: no kind or text is left from the old one.
TEST(JavaValue, AValueCopiedOverAnotherIsOnlyTheNewOne) {
    const std::vector<eng::JavaValue> values = {
        "a string longer than the small-string room", 7, "", int64_t{7}, 7.0, eng::JavaValue(), true, "x"};
    for (const eng::JavaValue& first : values)
        for (const eng::JavaValue& second : values) {
            // A fresh copy for each of the 8 x 8 pairs, so exactly one earlier value is
            // overwritten, at times by its equal.
            eng::JavaValue reused = first;
            reused = second;
            EXPECT_EQ(reused, second) << first.ToText() << " then " << second.ToText();
            EXPECT_EQ(reused.ToText(), second.ToText());
            EXPECT_EQ(reused.As<std::string>(), second.As<std::string>());
            EXPECT_EQ(reused.As<int>(), second.As<int>());
            EXPECT_EQ(reused.IsVoid(), second.IsVoid());
        }
    EXPECT_EQ(eng::JavaValue("Plot_3").As<std::string>(), "Plot_3");
    EXPECT_EQ(eng::JavaValue(7).As<std::string>(), std::nullopt);
    // Empty text is still a value, unlike void, and 7 as int differs from 7 as a 64-bit integer.
    EXPECT_NE(eng::JavaValue(""), eng::JavaValue());
    EXPECT_NE(eng::JavaValue(7), eng::JavaValue(int64_t{7}));
}

}  // namespace
