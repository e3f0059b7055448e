#pragma once
#include <string>

namespace eng {

// Real numbers as the save files hold them: the shortest text that reads back to the same value (float32 digits
// for float, double digits for double), a point as decimal separator whatever the locale, ".0" on whole values.
//
// Exponent form is used when the shortest digits have a decimal exponent of 15 or more (|x| >= 1e15) or of -6 or
// less (0 < |x| < 1e-5): mantissa, capital E, sign, at least two exponent digits ("1.5E+20", "1E-06",
// "1.2345678901234568E+15"). Everything in between is plain digits (1e14 -> "100000000000000.0", 1e-5 -> "0.00001").
// Deciding on the shortest digits' exponent, not on the binary value, keeps float and double consistent: the float
// nearest 1e15 is slightly below it but its shortest text is "1E+15".
class NumberText {
public:
    static constexpr int kLargeExponent = 15;
    static constexpr int kSmallExponent = -6;

    // Append x; false (and nothing appended) when x is NaN or infinite.
    static bool AppendDouble(std::string& out, double x);
    static bool AppendFloat(std::string& out, float x);

private:
    // scientific: the shortest text std::to_chars gives in scientific form, e.g. "-1.25e+20".
    static void AppendScientific(std::string& out, const char* scientific, const char* end);
};

}  // namespace eng
