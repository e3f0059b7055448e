/*
 * Amounts live in one double. Arithmetic results, parsed texts and loaded JSON numbers all pass
 * through BigNumber(double), where a non-finite value turns into 0 with a log. Division and
 * remainder catch a zero divisor before that, so their log can name the dividend. For display,
 * GetShowString picks a unit by digit count from the BigNumberConfig tables and lets
 * TwoDecimalsText write the scaled number. The JSON hooks at the end write and read an object with
 * a single value member.
 */
#include "game/core/util/BigNumber.h"

#include <algorithm>
#include <charconv>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/data/JsonReader.h"
#include "engine/data/JsonWriter.h"
#include "game/core/util/BigNumberConfig.h"

namespace game {
namespace {

// Shortest round-trip text; plain digits in the everyday range, exponent form outside it.
std::string DoubleText(double v) {
    char buf[64];
    double a = std::fabs(v);
    // NaN and infinity fail this range test and take the exponent branch, where to_chars writes
    // them as nan and inf, so the constructor can log them before it replaces them.
    bool plain = a == 0 || (a >= 1e-5 && a < 1e15);
    auto res = std::to_chars(buf, buf + sizeof buf, v, plain ? std::chars_format::fixed : std::chars_format::scientific);
    return std::string(buf, res.ptr);
}

// |x| with at most two decimals, rounded half away from zero on its 15 significant digits (so 1.005 gives 1.01
// as a person would expect), trailing zeros and a trailing point dropped.
std::string TwoDecimalsText(double x) {
    // 1.005 is stored slightly below itself, but 14 decimals print it as 1.00500000000000e+00.
    // Without the point the digits are 1005 and zeros, intLen is 1 and keep is 3; the fourth
    // digit, 5, rounds 100 up to 101, which reads 1.01.
    char buf[40];
    std::snprintf(buf, sizeof buf, "%.14e", std::fabs(x));
    std::string digits(1, buf[0]);
    digits.append(buf + 2, 14);
    int intLen = std::atoi(std::strchr(buf, 'e') + 1) + 1;
    // 0.05 prints with exponent -02, so intLen is -1; two zeros in front give 005 and one integer
    // digit.
    if (intLen < 1) {
        digits.insert(0, static_cast<size_t>(1 - intLen), '0');
        intLen = 1;
    }
    size_t keep = static_cast<size_t>(intLen) + 2;
    if (digits.size() < keep) digits.append(keep - digits.size(), '0');
    bool roundUp = digits.size() > keep && digits[keep] >= '5';
    digits.resize(keep);
    // The carry moves left through nines. 9.996 keeps 999, which becomes 000 with the carry left
    // over; the 1 put in front gives 1000 with two integer digits, shown as 10.
    for (size_t i = keep; roundUp && i-- > 0;) {
        roundUp = digits[i] == '9';
        digits[i] = roundUp ? '0' : static_cast<char>(digits[i] + 1);
    }
    if (roundUp) {
        digits.insert(digits.begin(), '1');
        ++intLen;
    }
    std::string whole = digits.substr(0, static_cast<size_t>(intLen));
    std::string fraction = digits.substr(static_cast<size_t>(intLen));
    whole.erase(0, std::min(whole.find_first_not_of('0'), whole.size() - 1));
    while (!fraction.empty() && fraction.back() == '0') fraction.pop_back();
    // Keeps a small negative such as -0.004, which rounds to zero, from showing as -0.
    bool zero = whole == "0" && fraction.empty();
    return (x < 0 && !zero ? "-" : "") + whole + (fraction.empty() ? "" : "." + fraction);
}

}  // namespace

BigNumber::BigNumber(double v) : value(v) {
    if (!std::isfinite(v)) {
        eng::Log::Error("BigNumber: non-finite value " + DoubleText(v) + " replaced by 0");
        value = 0;
    }
}

BigNumber::BigNumber(std::string_view text) {
    size_t begin = text.find_first_not_of(" \t\r\n");
    size_t end = text.find_last_not_of(" \t\r\n");
    std::string_view trimmed = begin == std::string_view::npos ? std::string_view{} : text.substr(begin, end - begin + 1);
    // from_chars accepts neither a leading plus nor leading blanks, so both go first. It must then
    // use up the whole text: 12abc is an error, and so is 1e400, which is out of range; the value
    // stays 0 in both cases.
    if (!trimmed.empty() && trimmed.front() == '+') trimmed.remove_prefix(1);
    double parsed = 0;
    auto res = std::from_chars(trimmed.data(), trimmed.data() + trimmed.size(), parsed);
    if (trimmed.empty() || res.ec != std::errc() || res.ptr != trimmed.data() + trimmed.size()) {
        eng::Log::Error("BigNumber: not a number [" + std::string(text) + "]");
        return;
    }
    *this = BigNumber(parsed);
}

BigNumber operator/(const BigNumber& a, const BigNumber& b) {
    // Only an exact zero is refused; 1e-9 compares equal to ZERO but still divides.
    if (b.value == 0) {
        eng::Log::Error("BigNumber: division by zero, dividend=" + DoubleText(a.value));
        return BigNumber::ZERO;
    }
    return BigNumber(a.value / b.value);
}

BigNumber operator%(const BigNumber& a, const BigNumber& b) {
    if (b.value == 0) {
        eng::Log::Error("BigNumber: remainder by zero, dividend=" + DoubleText(a.value));
        return BigNumber::ZERO;
    }
    // fmod keeps the sign of the dividend: -7 % 3 gives -1.
    return BigNumber(std::fmod(a.value, b.value));
}

int BigNumber::CompareTo(const BigNumber& other) const {
    double diff = value - other.value;
    // The tolerance does not grow with the amounts. From 2^26, about 67 million, neighbouring
    // doubles lie more than EPS apart, so there only identical values compare equal.
    if (std::fabs(diff) < EPS) return 0;
    return diff > 0 ? 1 : -1;
}

int BigNumber::GetIntValue() const {
    // Both limits are checked before the cast, because converting a double outside the int range
    // is undefined behaviour.
    if (value > INT_MAX) {
        eng::Log::Error("Excess int max value, real value=[" + DoubleText(value) + "]");
        return INT_MAX;
    }
    if (value < INT_MIN) {
        eng::Log::Error("Excess int min value, real value=[" + DoubleText(value) + "]");
        return INT_MIN;
    }
    return static_cast<int>(value);
}

int BigNumber::GetNumOfDigit() const {
    // The logarithm of 0 is minus infinity, which has no int value.
    if (value == 0) return 1;
    return 1 + static_cast<int>(std::trunc(std::log10(std::fabs(value))));
}

std::string BigNumber::GetShowString() const {
    // Floor goes down for negatives too, so -0.5 shows as -1. Adding 0.0 turns a negative zero
    // into a plain 0.
    if (std::fabs(value) < BigNumberConfig::NOT_SHOW_DIGIT_MAX_NUM) return DoubleText(std::floor(value) + 0.0);
    int digits = GetNumOfDigit();
    const auto& bounds = BigNumberConfig::NumOfDigitList();
    size_t unit = 0;
    while (unit < bounds.size() && digits >= bounds[unit]) ++unit;
    // Past the last bound the last unit stays in use and the number in front of it simply grows.
    if (unit == bounds.size()) {
        eng::Log::Error("val:" + DoubleText(value) + ", numOfDigit:" + std::to_string(digits) +
                        ", is more than UPPER:" + std::to_string(bounds.back()));
        unit = bounds.size() - 1;
    }
    // 1234567 has 7 digits, which passes the bounds 4 and 7, so unit is 2; dividing by 1000 and
    // again by 1000 gives 1.234567, shown as 1.23m.
    double scaled = value / BigNumberConfig::PowerList()[unit] / BigNumberConfig::NUM_PRECISION;
    return TwoDecimalsText(scaled) + BigNumberConfig::ShowSuffixList()[unit];
}

std::string BigNumber::ToString() const { return "value:" + DoubleText(value); }

BigNumber BigNumber::FromSerialized(const nlohmann::json& j) {
    const nlohmann::json* member = j.is_object() ? eng::JsonReader::FindMember(j, "value") : nullptr;
    if (member && member->is_number()) return BigNumber(member->get<double>());
    std::string reason = !j.is_object() ? "not an object: " + j.dump()
                         : !member      ? std::string("no member value")
                                        : "value is not a number: " + member->dump();
    eng::Log::Error("Deserialize fail, outer:" + reason);
    return ZERO;
}

}  // namespace game

void eng::JsonField<game::BigNumber, void>::Write(JsonWriter& w, const game::BigNumber& value) {
    w.BeginObject();
    // The key must stay the one FromSerialized looks up, or saved amounts would load as 0.
    w.Key("value");
    w.Double(value.GetDoubleValue());
    w.EndObject();
}

bool eng::JsonField<game::BigNumber, void>::Read(JsonReader&, const nlohmann::json& j, game::BigNumber& value) {
    value = game::BigNumber::FromSerialized(j);
    return true;
}
