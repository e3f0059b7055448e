/*
 * Checks how JSON text is decoded into C++ records and what happens when it does not fit. Each
 * record lists its members in a Reflect template, which the decoder visits to match names and fill
 * fields. FromJson either returns an optional holding a new value, or fills an existing object and
 * returns whether it worked. Failures are also logged as errors, which LogCapture collects for the
 * tests to count and read.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <filesystem>
#include <locale>
#include <memory>
#include <optional>
#include <vector>

#include "engine/core/Log.h"
#include "engine/data/Json.h"

namespace {

struct Amount {
    double value = 0;
    template <class V>
    void Reflect(V& v) {
        v("value", value);
    }
};

// The defaults of phase and coins are not zero, so a member missing from the text can be told
// apart from one that was cleared.
struct Entry {
    int id = 0;
    bool isUnlock = false;
    int phase = 1;
    Amount coins{7};
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
        v("phase", phase);
        v("coins", coins);
    }
};

// Mixes plain fields with a list, a pointer and an optional, as null is accepted for the last
// three but is an error for a plain number.
struct Park {
    float praiseValue = 90;
    int64_t lastOnline = 5;
    std::vector<Entry> entries;
    std::shared_ptr<Entry> task;
    std::optional<std::string> userId;
    template <class V>
    void Reflect(V& v) {
        v("praiseValue", praiseValue);
        v("lastOnline", lastOnline);
        v("entries", entries);
        v("task", task);
        v("userId", userId);
    }
};

class LogCapture {
public:
    LogCapture() {
        eng::Log::SetOutputEnabled(false);
        // The listener keeps a pointer to this object, so a LogCapture must stay where it was
        // built until its destructor removes the listener.
        token_ = eng::Log::AddListener([this](const std::string& text, const std::string&, eng::LogLevel level) {
            if (level == eng::LogLevel::Error) errors.push_back(text);
        });
    }
    ~LogCapture() { eng::Log::RemoveListener(token_); }
    std::vector<std::string> errors;

private:
    int token_;
};

TEST(JsonRead, NamesMatchExactlyFirstThenIgnoringCase) {
    auto amount = eng::FromJson<Amount>(R"({"Value":12.5})");
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->value, 12.5);

    // The exact name wins wherever it stands: 2 is taken, though other spellings come both before
    // and after it.
    amount = eng::FromJson<Amount>(R"({"VALUE":1,"value":2,"vAlue":3})");
    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->value, 2);
}

TEST(JsonRead, MissingMembersKeepDefaultsAndUnknownOnesAreIgnored) {
    // The empty object still makes a second entry, with every field at its default.
    auto park = eng::FromJson<Park>(R"({"entries":[{"id":20000,"gone":[1,2]},{}],"extra":{"x":1}})");
    ASSERT_TRUE(park.has_value());
    EXPECT_EQ(park->praiseValue, 90.0f);
    EXPECT_EQ(park->lastOnline, 5);
    ASSERT_EQ(park->entries.size(), 2u);
    EXPECT_EQ(park->entries[0].id, 20000);
    EXPECT_EQ(park->entries[0].phase, 1);
    EXPECT_EQ(park->entries[0].coins.value, 7);
    EXPECT_EQ(park->entries[1].id, 0);
}

TEST(JsonRead, NullEmptiesNullablesAndTheWholeTextNullIsNoValue) {
    Park park;
    park.task = std::make_shared<Entry>();
    park.userId = "42";
    park.entries.resize(3);
    ASSERT_TRUE(eng::FromJson(R"({"task":null,"userId":null,"entries":null})", park));
    EXPECT_EQ(park.task, nullptr);
    EXPECT_FALSE(park.userId.has_value());
    EXPECT_TRUE(park.entries.empty());

    LogCapture log;
    // A plain record cannot hold null, so the result is empty, but this is not logged as an error.
    // For a pointer type the decode succeeds: the outer optional is set and the pointer inside is
    // null.
    EXPECT_FALSE(eng::FromJson<Park>("null").has_value());
    auto nullable = eng::FromJson<std::shared_ptr<Park>>("null");
    ASSERT_TRUE(nullable.has_value());
    EXPECT_EQ(*nullable, nullptr);
    EXPECT_TRUE(log.errors.empty());
}

TEST(JsonRead, ANestedRecordPresentAlreadyIsFilledInPlace) {
    Park park;
    park.task = std::make_shared<Entry>();
    park.task->phase = 4;
    ASSERT_TRUE(eng::FromJson(R"({"task":{"id":3}})", park));
    ASSERT_NE(park.task, nullptr);
    // Only id was in the text; phase keeps the 4 set beforehand, which shows that the existing
    // Entry was filled and not replaced by a new one.
    EXPECT_EQ(park.task->id, 3);
    EXPECT_EQ(park.task->phase, 4);
}

// A numpunct that writes decimals with a comma, for the C++ global locale.
class CommaDecimals : public std::numpunct<char> {
protected:
    char do_decimal_point() const override { return ','; }
};

// Switches the C numeric locale to one with a decimal comma, compiling de_DE into a temporary folder when the
// machine has none installed. False when neither works.
bool UseCommaCLocale() {
    if (std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr) return true;
    std::string folder = std::filesystem::temp_directory_path() / ("snowfield_locale_" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    // localedef exits non-zero for mere warnings; whether setlocale then succeeds is what counts.
    std::string command = "localedef -i de_DE -f UTF-8 " + folder + "/de_DE.UTF-8 >/dev/null 2>&1";
    [[maybe_unused]] int status = std::system(command.c_str());
    ::setenv("LOCPATH", folder.c_str(), 1);
    bool ok = std::setlocale(LC_NUMERIC, "de_DE.UTF-8") != nullptr;
    std::filesystem::remove_all(folder);  // the locale stays loaded
    return ok;
}

TEST(JsonRead, NumbersUseAPointWhateverTheLocale) {
    // The C and C++ locales are separate settings and number code may follow either, so both are
    // switched. The locale object takes ownership of the facet made with new.
    std::locale previous = std::locale::global(std::locale(std::locale::classic(), new CommaDecimals));
    bool commaCLocale = UseCommaCLocale();
    if (commaCLocale) {
        EXPECT_STREQ(std::localeconv()->decimal_point, ",");
    }
    auto amount = eng::FromJson<Amount>(R"({"value":12.5})");
    auto small = eng::FromJson<Amount>(R"({"value":-1.25E-7})");
    std::string written = eng::ToJson(Amount{0.25});
    // Both locales are put back before any ASSERT can leave the test early, or later tests would
    // run with a decimal comma.
    std::setlocale(LC_NUMERIC, "C");
    std::locale::global(previous);

    ASSERT_TRUE(amount.has_value());
    EXPECT_EQ(amount->value, 12.5);
    ASSERT_TRUE(small.has_value());
    EXPECT_EQ(small->value, -1.25e-7);
    EXPECT_EQ(written, R"({"value":0.25})");
    if (!commaCLocale) std::printf("no comma C locale available; only the C++ global locale was changed\n");
}

TEST(JsonRead, TextThatDoesNotFitFailsTheWholeDecodeWithOneErrorNamingTheType) {
    // In turn: a wrong type, a number cut off after its point, an unclosed object, no text at all,
    // an array where an object is due, and null for a plain number.
    const char* bad[] = {
        R"({"value":"abc"})",
        R"({"value":12.)",
        R"({"value":1)",
        "",
        "[1,2]",
        R"({"value":null})",
    };
    for (const char* text : bad) {
        // A new capture for each text makes the count of one error apply to that text alone.
        LogCapture log;
        EXPECT_FALSE(eng::FromJson<Amount>(text).has_value()) << text;
        ASSERT_EQ(log.errors.size(), 1u) << text;
        EXPECT_NE(log.errors[0].find("DeserializeFromString fail, e:(anonymous namespace)::Amount"), std::string::npos)
            << log.errors[0];
    }
}

TEST(JsonRead, AMismatchDeepInsideNamesItsPlaceAndLeavesTheTargetUntouched) {
    Park park;
    park.praiseValue = 50;
    LogCapture log;
    // praiseValue comes first and is valid, yet the target keeps 50: nothing reaches it unless the
    // whole text decodes.
    EXPECT_FALSE(eng::FromJson(R"({"praiseValue":1,"entries":[{"id":1},{"id":2.5}]})", park));
    EXPECT_EQ(park.praiseValue, 50.0f);
    EXPECT_TRUE(park.entries.empty());
    ASSERT_EQ(log.errors.size(), 1u);
    EXPECT_NE(log.errors[0].find("entries[1].id: number does not fit int"), std::string::npos) << log.errors[0];
}

TEST(JsonRead, WholeNumbersMustBeIntegersInRange) {
    struct Case {
        const char* text;
        bool fits;
    };
    // Both ends of the 32-bit range fit and one step beyond either fails. 3.0 is refused for its
    // decimal point although its value is whole, and booleans and numbers do not stand in for each
    // other.
    const Case cases[] = {
        {R"({"id":2147483647})", true},  {R"({"id":2147483648})", false}, {R"({"id":-2147483648})", true},
        {R"({"id":-2147483649})", false}, {R"({"id":3.0})", false},       {R"({"id":true})", false},
        {R"({"isUnlock":1})", false},     {R"({"isUnlock":true})", true},
    };
    LogCapture log;
    for (const auto& c : cases) EXPECT_EQ(eng::FromJson<Entry>(c.text).has_value(), c.fits) << c.text;
}

// Has no default constructor, so FromJsonArgs first builds it from the constructor's arguments.
// Members the constructor does not take, such as level, are filled through Reflect.
struct Stored {
    int id;
    bool isUnlock;
    int level = 1;
    Stored(int id, bool isUnlock) : id(id), isUnlock(isUnlock) {}
    static Stored FromJsonArgs(const eng::JsonArgs& a) { return Stored(a.Get<int>("id"), a.Get<bool>("isUnlock")); }
    template <class V>
    void Reflect(V& v) {
        v("id", id);
        v("isUnlock", isUnlock);
        v("level", level);
    }
};

TEST(JsonRead, RecordsWithoutADefaultConstructorAreMadeFromNamedArguments) {
    // "ID" reaches the argument id, so arguments too are matched without regard to case. The empty
    // object gives 0 and false for the missing arguments, while level keeps its default of 1.
    auto list = eng::FromJson<std::vector<Stored>>(R"([{"ID":5,"isUnlock":true,"level":3},{}])");
    ASSERT_TRUE(list.has_value());
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ((*list)[0].id, 5);
    EXPECT_TRUE((*list)[0].isUnlock);
    EXPECT_EQ((*list)[0].level, 3);
    EXPECT_EQ((*list)[1].id, 0);
    EXPECT_FALSE((*list)[1].isUnlock);
    EXPECT_EQ((*list)[1].level, 1);

    LogCapture log;
    EXPECT_FALSE(eng::FromJson<std::vector<Stored>>(R"([{"id":"x"}])").has_value());
    EXPECT_EQ(log.errors.size(), 1u);
}

}  // namespace
