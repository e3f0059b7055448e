#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace game {

// The amount type of the game: coins, experience, prices and incomes. One double, compared with a fixed absolute
// tolerance. A non-finite result never survives: it becomes 0 with an error log, so saves only ever hold numbers.
class BigNumber {
public:
    static const BigNumber ZERO;

    constexpr BigNumber() = default;
    BigNumber(int v) : value(v) {}
    BigNumber(int64_t v) : value(static_cast<double>(v)) {}
    BigNumber(double v);
    // Number texts of the tables: a point as decimal separator whatever the locale, optional exponent.
    explicit BigNumber(std::string_view text);

    template <class V>
    void Reflect(V& v) {
        v("value", value);
    }

    // The serialised form {"value": number}; an unreadable one gives 0 with the error log
    // "Deserialize fail, outer:..." and never fails the record around it.
    static BigNumber FromSerialized(const nlohmann::json& j);

    friend BigNumber operator+(const BigNumber& a, const BigNumber& b) { return BigNumber(a.value + b.value); }
    friend BigNumber operator-(const BigNumber& a, const BigNumber& b) { return BigNumber(a.value - b.value); }
    friend BigNumber operator*(const BigNumber& a, const BigNumber& b) { return BigNumber(a.value * b.value); }
    friend BigNumber operator/(const BigNumber& a, const BigNumber& b);
    friend BigNumber operator%(const BigNumber& a, const BigNumber& b);

    friend bool operator==(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) == 0; }
    friend bool operator!=(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) != 0; }
    friend bool operator<(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) < 0; }
    friend bool operator<=(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) <= 0; }
    friend bool operator>(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) > 0; }
    friend bool operator>=(const BigNumber& a, const BigNumber& b) { return a.CompareTo(b) >= 0; }

    // 0 within the tolerance, else 1 or -1.
    int CompareTo(const BigNumber& other) const;

    double GetDoubleValue() const { return value; }
    float GetFloatValue() const { return static_cast<float>(value); }
    // Truncated toward zero; clamped to the int range with an error log.
    int GetIntValue() const;
    // 1 + floor of the decimal logarithm of |value| (toward zero); 0 counts as one digit.
    int GetNumOfDigit() const;
    // Below 10000 the whole number; from there a value with at most two decimals and a unit in steps of 1000.
    std::string GetShowString() const;
    // Debugging text, never shown to players.
    std::string ToString() const;

private:
    static constexpr double EPS = 1e-8;
    double value = 0;
};

inline const BigNumber BigNumber::ZERO{};

}  // namespace game

namespace eng {
class JsonReader;
class JsonWriter;
template <class T, class Enable>
struct JsonField;
}  // namespace eng

// Amounts read leniently, so one bad amount costs that amount, not the whole save file.
template <>
struct eng::JsonField<game::BigNumber, void> {
    static void Write(JsonWriter& w, const game::BigNumber& value);
    static bool Read(JsonReader& r, const nlohmann::json& j, game::BigNumber& value);
};

template <>
struct std::hash<game::BigNumber> {
    size_t operator()(const game::BigNumber& n) const noexcept { return std::hash<double>()(n.GetDoubleValue()); }
};
