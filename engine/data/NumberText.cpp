/*
 * Formats a number in two steps: std::to_chars finds the shortest digits for the value's own type,
 * then AppendScientific splits that text into sign, digits and exponent and lays them out as plain
 * or exponent form. Both float and double share this path.
 */
#include "engine/data/NumberText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace eng {
namespace {

template <class F>
bool AppendShortest(std::string& out, F x, void (*format)(std::string&, const char*, const char*)) {
    if (!std::isfinite(x)) return false;
    char buf[64];
    auto result = std::to_chars(buf, buf + sizeof buf, x, std::chars_format::scientific);
    format(out, buf, result.ptr);
    return true;
}

void AppendExponent(std::string& out, int exponent) {
    out += exponent < 0 ? "E-" : "E+";
    int magnitude = std::abs(exponent);
    if (magnitude < 10) out += '0';
    out += std::to_string(magnitude);
}

}  // namespace

bool NumberText::AppendDouble(std::string& out, double x) { return AppendShortest(out, x, &AppendScientific); }

bool NumberText::AppendFloat(std::string& out, float x) { return AppendShortest(out, x, &AppendScientific); }

void NumberText::AppendScientific(std::string& out, const char* p, const char* end) {
    bool negative = *p == '-';
    if (negative) ++p;
    std::string digits;  // significant digits without the point: "125" for 1.25e+20
    for (; p != end && *p != 'e'; ++p) {
        if (*p != '.') digits += *p;
    }
    int exponent = 0;  // value = d.ddd x 10^exponent
    // from_chars accepts a minus but not a plus, so the plus is skipped: "e+20" gives 20, "e-07"
    // gives -7.
    if (p != end) std::from_chars(p + 1 + (p[1] == '+'), end, exponent);

    // The sign comes from the text, so negative zero keeps it and becomes "-0.0".
    if (negative) out += '-';
    bool isZero = digits == "0";
    if (!isZero && (exponent >= kLargeExponent || exponent <= kSmallExponent)) {
        out += digits[0];
        if (digits.size() > 1) {
            out += '.';
            out.append(digits, 1);
        }
        AppendExponent(out, exponent);
        return;
    }
    // For 1.25e-03 the exponent -3 adds two zeros after the point: "0.00125".
    if (exponent < 0) {
        out += "0.";
        out.append(static_cast<size_t>(-exponent - 1), '0');
        out += digits;
        return;
    }
    size_t whole = static_cast<size_t>(exponent) + 1;
    // Too few digits are padded with zeros: 1.5e+03 has digits "15" and whole 4, giving "1500.0".
    // With 1.25e+01, whole is 2 and the result is "12.5".
    if (digits.size() <= whole) {
        out += digits;
        out.append(whole - digits.size(), '0');
        out += ".0";
    } else {
        out.append(digits, 0, whole);
        out += '.';
        out.append(digits, whole);
    }
}

}  // namespace eng
