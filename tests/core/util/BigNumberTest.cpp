/*
 * Checks BigNumber, a number held as a double: its short display text, tolerant comparisons,
 * clamped integers, arithmetic that falls back to zero, parsing and JSON form. Bad input gives a
 * usable value plus an error log, so many tests pair the value with a count taken from LogCapture.
 */
#include <gtest/gtest.h>

#include "engine/data/Json.h"
#include "game/core/util/BigNumber.h"
#include "tests/core/util/LogCapture.h"

using game::BigNumber;

namespace {

// Below 10000 the value is rounded down to a whole number, so -0.5 shows as -1. From there on it
// is divided by the unit and rounded to two decimals without trailing zeros: 10125 gives 10.13k.
// The unit is chosen before rounding, so 999999 stays in k as 1000k. After t come A to Z, then
// doubled letters from AA (1e93) to ZZ (1e168).
TEST(BigNumber, ShowStringUsesUnitsOfAThousandWithTwoDecimals) {
    struct Case {
        double value;
        const char* text;
    } cases[] = {
        {9999.99, "9999"}, {10000, "10k"},       {10500, "10.5k"},       {123456, "123.46k"}, {999999, "1000k"},
        {1e6, "1m"},       {1234567890, "1.23b"}, {999999000, "1000m"},  {1e12, "1t"},        {1e15, "1A"},
        {2.5e16, "25A"},   {-15000, "-15k"},     {10125, "10.13k"},      {-0.5, "-1"},        {0, "0"},
        {-3.2, "-4"},      {3e90, "3Z"},          {2e93, "2AA"},          {7e168, "7ZZ"},
    };
    for (const auto& c : cases) EXPECT_EQ(BigNumber(c.value).GetShowString(), c.text) << c.value;
}

TEST(BigNumber, ShowStringBeyondTheLastUnitLogsAndUsesIt) {
    testutil::LogCapture log;
    // 1e171 is 1000 times the last unit, so the number in front grows instead.
    EXPECT_EQ(BigNumber(1e171).GetShowString(), "1000ZZ");
    EXPECT_TRUE(log.Contains("numOfDigit:172, is more than UPPER:172"));
}

// A difference of 5e-9 counts as equal, so > fails and >= holds; 1e-7 is already a real
// difference.
TEST(BigNumber, ComparisonsAllowTheTolerance) {
    EXPECT_TRUE(BigNumber(0.000000005) == BigNumber(0));
    BigNumber almostFive(5.000000005);
    EXPECT_FALSE(almostFive > 5);
    EXPECT_TRUE(almostFive >= 5);
    EXPECT_TRUE(almostFive == 5);
    EXPECT_TRUE(BigNumber(5.0000001) > 5);
    EXPECT_TRUE(BigNumber(10) > int64_t{9});
    EXPECT_FALSE(BigNumber(10) < int64_t{9});
    EXPECT_TRUE(BigNumber(-2) < BigNumber::ZERO);
}

TEST(BigNumber, IntValueIsClampedWithAnErrorLog) {
    testutil::LogCapture log;
    EXPECT_EQ(BigNumber(3000000000.0).GetIntValue(), 2147483647);
    // Written as a subtraction because 2147483648 does not fit an int literal.
    EXPECT_EQ(BigNumber(-3000000000.0).GetIntValue(), -2147483647 - 1);
    // Cut towards zero, unlike the display text, which rounds down. No error is logged for it.
    EXPECT_EQ(BigNumber(-7.9).GetIntValue(), -7);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
    EXPECT_TRUE(log.Contains("Excess int max value, real value=[3000000000]"));
    EXPECT_TRUE(log.Contains("Excess int min value, real value=[-3000000000]"));
}

TEST(BigNumber, DivisionByZeroAndNonFiniteResultsGiveZeroWithAnErrorLog) {
    testutil::LogCapture log;
    EXPECT_EQ((BigNumber(5) / 0).GetDoubleValue(), 0);
    EXPECT_EQ((BigNumber(5) % BigNumber::ZERO).GetDoubleValue(), 0);
    // The product would be 1e600, beyond the range of a double, so it turns infinite and is
    // replaced by zero.
    EXPECT_EQ((BigNumber(1e300) * 1e300).GetDoubleValue(), 0);
    EXPECT_EQ(BigNumber("inf").GetDoubleValue(), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 4);
    EXPECT_DOUBLE_EQ((BigNumber(7) / 2.0).GetDoubleValue(), 3.5);
    // The remainder takes the sign of the dividend.
    EXPECT_DOUBLE_EQ((BigNumber(-7) % BigNumber(2)).GetDoubleValue(), -1);
}

// The sign and the fraction do not count, and there is at least one digit.
TEST(BigNumber, DigitCount) {
    EXPECT_EQ(BigNumber(12345).GetNumOfDigit(), 5);
    EXPECT_EQ(BigNumber(0.5).GetNumOfDigit(), 1);
    EXPECT_EQ(BigNumber(0).GetNumOfDigit(), 1);
    EXPECT_EQ(BigNumber(-1000).GetNumOfDigit(), 4);
}

TEST(BigNumber, TextIsReadWithAPointWhateverTheLocale) {
    EXPECT_DOUBLE_EQ(BigNumber("12.5").GetDoubleValue(), 12.5);
    EXPECT_DOUBLE_EQ(BigNumber(" 1.5e3 ").GetDoubleValue(), 1500);
    testutil::LogCapture log;
    // A comma makes the whole text unreadable: the result is 0, not 12.
    EXPECT_EQ(BigNumber("12,5").GetDoubleValue(), 0);
    EXPECT_EQ(BigNumber("").GetDoubleValue(), 0);
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 2);
}

// gems comes after coin, so reading it correctly shows that decoding went on past a bad amount.
struct Wallet {
    game::BigNumber coin;
    int gems = 0;
    template <class V>
    void Reflect(V& v) {
        v("coin", coin);
        v("gems", gems);
    }
};

TEST(BigNumber, SerialisedFormRoundTripsAndABadAmountCostsOnlyItself) {
    Wallet wallet{BigNumber(1234), 3};
    std::string text = eng::ToJson(wallet);
    EXPECT_EQ(text, "{\"coin\":{\"value\":1234.0},\"gems\":3}");
    EXPECT_EQ(eng::FromJson<Wallet>(text)->coin, BigNumber(1234));
    // The key is matched without regard to case.
    EXPECT_EQ(eng::FromJson<Wallet>("{\"coin\":{\"VALUE\":12.5}}")->coin, BigNumber(12.5));

    testutil::LogCapture log;
    // No value, a text that is no number, and a bare number in place of the object: one error
    // apiece, and coin falls back to zero.
    for (const char* bad : {"{\"coin\":{},\"gems\":3}", "{\"coin\":{\"value\":\"abc\"},\"gems\":3}",
                            "{\"coin\":7,\"gems\":3}"}) {
        auto read = eng::FromJson<Wallet>(bad);
        ASSERT_TRUE(read) << bad;
        EXPECT_EQ(read->coin, BigNumber::ZERO) << bad;
        EXPECT_EQ(read->gems, 3) << bad;
    }
    EXPECT_EQ(log.Count(eng::LogLevel::Error), 3);
    EXPECT_TRUE(log.Contains("Deserialize fail, outer:"));
}

}  // namespace
