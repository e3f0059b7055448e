#pragma once
#include <string>

#include "engine/net/FormFields.h"

namespace eng {

// Percent-encoding of UTF-8 text for URLs and application/x-www-form-urlencoded bodies.
class UrlEncoding {
public:
    // "k1=v1&k2=v2" in the given order, keys and values escaped: every byte except A-Z a-z 0-9 - _ . ~ becomes
    // %XX (upper-case hex), a space "%20".
    static std::string Form(const FormFields& fields);
    // The same text appended to `out`, so a kept string can carry it without a new allocation.
    static void AppendForm(const FormFields& fields, std::string& out);
};

}  // namespace eng
