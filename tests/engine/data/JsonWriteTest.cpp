/*
 * Checks the exact text that ToJson writes, since number formats and member order are part of the
 * format, and that FromJson reads it back. Records list their members in Reflect, and the output
 * follows that order except for computed properties, which go last. The tables of numbers pin down
 * where the notation changes and how many digits are kept.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace {

enum class ZoneId { None = 0, SkiLow = 10000 };

struct Amount {
    double value = 0;
    template <class V>
    void Reflect(V& v) {
        v("value", value);
    }
    bool operator==(const Amount&) const = default;
};

struct SaveRecord {
    float a = 90;
    double b = 1.5e20;
    ZoneId z = ZoneId::SkiLow;
    std::shared_ptr<std::vector<int>> l;
    float f = 0.1f;
    std::string s = "雪";
    Amount m{1234};
    template <class V>
    void Reflect(V& v) {
        v("a", a);
        v("b", b);
        v("z", z);
        v("l", l);
        v("f", f);
        v("s", s);
        v("m", m);
    }
};

TEST(JsonWrite, SaveRecordIsCompactInDeclarationOrderAndReadsBackEqual) {
    SaveRecord record;
    std::string text = eng::ToJson(record);
    // Whole floating-point values keep a ".0", so 90 becomes 90.0, while the enum is written as
    // its bare number and an unset pointer as null.
    EXPECT_EQ(text, R"({"a":90.0,"b":1.5E+20,"z":10000,"l":null,"f":0.1,"s":"雪","m":{"value":1234.0}})");

    auto back = eng::FromJson<SaveRecord>(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->a, 90.0f);
    EXPECT_EQ(back->b, 1.5e20);
    EXPECT_EQ(back->z, ZoneId::SkiLow);
    EXPECT_EQ(back->l, nullptr);
    EXPECT_EQ(back->f, 0.1f);
    EXPECT_EQ(back->s, "雪");
    EXPECT_EQ(back->m, Amount{1234});
}

struct DoubleCase {
    double value;
    const char* text;
};

// Each side of both exponent thresholds, plus the shapes in between.
TEST(JsonWrite, DoublesTakeTheExponentFormOnlyBeyondTheThresholds) {
    // Plain notation holds from 0.00001 up to just below 1E+15. So 999999999999999.9 is written
    // out in full and 1e15 is not, and 1e-5 stays plain while 9.99e-6 becomes 9.99E-06. Exponents
    // have a sign and at least two digits.
    const DoubleCase cases[] = {
        {0.0, "0.0"},
        {-0.0, "-0.0"},
        {1.0, "1.0"},
        {-2.5, "-2.5"},
        {1234.0, "1234.0"},
        {1e14, "100000000000000.0"},
        {999999999999999.0, "999999999999999.0"},
        {999999999999999.9, "999999999999999.9"},
        {1e15, "1E+15"},
        {1234567890123456.8, "1.2345678901234568E+15"},
        {1.5e20, "1.5E+20"},
        {-1.5e20, "-1.5E+20"},
        {1e100, "1E+100"},
        {std::numeric_limits<double>::max(), "1.7976931348623157E+308"},
        {0.1, "0.1"},
        {1e-5, "0.00001"},
        {1.5e-5, "0.000015"},
        {9.99e-6, "9.99E-06"},
        {1e-6, "1E-06"},
        {-1e-6, "-1E-06"},
        {5e-324, "5E-324"},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::ToJson(c.value), c.text) << c.text;
}

struct FloatCase {
    float value;
    const char* text;
};

TEST(JsonWrite, FloatsUseTheShortestFloat32Digits) {
    // Digits are chosen for the float itself. Widened to double first, a third would come out as
    // 0.3333333432674408 instead of 0.33333334.
    const FloatCase cases[] = {
        {90.0f, "90.0"},
        {0.1f, "0.1"},
        {1.0f / 3.0f, "0.33333334"},
        {16777216.0f, "16777216.0"},
        {1e14f, "100000000000000.0"},
        {1e15f, "1E+15"},
        {3.4028235e38f, "3.4028235E+38"},
        {1e-5f, "0.00001"},
        {1e-6f, "1E-06"},
    };
    for (const auto& c : cases) EXPECT_EQ(eng::ToJson(c.value), c.text) << c.text;
}

TEST(JsonWrite, NonFiniteNumbersAreWrittenAsZeroWithAnErrorLog) {
    eng::Log::SetOutputEnabled(false);
    std::vector<std::string> errors;
    const int token = eng::Log::AddListener([&](const std::string& text, const std::string&, eng::LogLevel level) {
        if (level == eng::LogLevel::Error) errors.push_back(text);
    });
    Amount nan{std::nan("")};
    EXPECT_EQ(eng::ToJson(nan), R"({"value":0.0})");
    EXPECT_EQ(eng::ToJson(std::numeric_limits<float>::infinity()), "0.0");
    eng::Log::RemoveListener(token);
    ASSERT_EQ(errors.size(), 2u);
    // The message names the member that held the bad number; the second value was written on its
    // own and has no name to check.
    EXPECT_NE(errors[0].find("\"value\""), std::string::npos);
}

TEST(JsonWrite, TextEscapesOnlyQuoteBackslashAndControlCharacters) {
    // The slash ends the hex escape, as it is not a hex digit. It and the non-ASCII letters must
    // come out unescaped.
    std::string text = "a\"b\\c\n\t\x01/é雪";
    EXPECT_EQ(eng::ToJson(text), "\"a\\\"b\\\\c\\n\\t\\u0001/é雪\"");
    EXPECT_EQ(eng::FromJson<std::string>(eng::ToJson(text)), text);
}

struct Containers {
    std::vector<Amount> amounts{{1}, {2.5}};
    std::map<std::string, float> counters{{"ad", 3}, {"b\"x", 0.5f}};
    std::optional<Amount> none;
    std::optional<std::vector<bool>> flags = std::vector<bool>{true, false};
    // This value is one beyond 2^53 in size, which a double cannot hold exactly, so a detour
    // through double would change its last digit. In the same way, big exceeds the largest signed
    // 32-bit value.
    std::vector<std::vector<int64_t>> nested{{}, {-9007199254740993LL}};
    uint32_t big = 4000000000u;
    template <class V>
    void Reflect(V& v) {
        v("amounts", amounts);
        v("counters", counters);
        v("none", none);
        v("flags", flags);
        v("nested", nested);
        v("big", big);
    }
};

TEST(JsonWrite, ContainersAndNullablesRoundTrip) {
    Containers value;
    std::string text = eng::ToJson(value);
    EXPECT_EQ(text,
              R"({"amounts":[{"value":1.0},{"value":2.5}],"counters":{"ad":3.0,"b\"x":0.5},"none":null,)"
              R"("flags":[true,false],"nested":[[],[-9007199254740993]],"big":4000000000})");
    Containers back;
    // The defaults equal the expected values, so they are cleared first; otherwise a decode that
    // did nothing would pass.
    back.amounts.clear();
    back.counters.clear();
    back.flags.reset();
    back.nested.clear();
    back.big = 0;
    ASSERT_TRUE(eng::FromJson(text, back));
    EXPECT_EQ(eng::ToJson(back), text);
}

struct Priced {
    int count = 3;
    double price = 2.5;
    double Total() const { return count * price; }
    template <class V>
    void Reflect(V& v) {
        // Registered before the fields on purpose: the output must still place total after count
        // and price.
        v.Property("total", [this] { return Total(); });
        v("count", count);
        v("price", price);
    }
};

TEST(JsonWrite, ReadOnlyPropertiesComeAfterTheFieldsAndAreIgnoredOnReading) {
    EXPECT_EQ(eng::ToJson(Priced{}), R"({"count":3,"price":2.5,"total":7.5})");
    auto back = eng::FromJson<Priced>(R"({"count":4,"price":1.0,"total":99.0})");
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(back->count, 4);
    // The 99.0 in the text is dropped and the total is worked out anew as 4 * 1.0.
    EXPECT_EQ(back->Total(), 4.0);
}

}  // namespace
