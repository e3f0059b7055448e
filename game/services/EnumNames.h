#pragma once
#include <cstddef>
#include <string>

// Turns a value of an X-macro list of enumeration values into its name string and a comma.
#define SNOWFIELD_ENUM_NAME(n) #n,

namespace game {

// The declared name of an enumeration value from its list of names ("" for a number outside the list).
template <size_t N>
std::string EnumName(const char* const (&names)[N], int value) {
    return value >= 0 && static_cast<size_t>(value) < N ? names[static_cast<size_t>(value)] : "";
}

}  // namespace game
