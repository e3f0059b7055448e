#pragma once
#include <array>
#include <cstddef>

namespace game {

// The bubble a guest carries over its head.
enum class GuestBubbleEnum : int {
    None = 0,
    Sos = 1,
    Happy = 2,
    Word = 3,
    PraiseValue = 4,
    Coin = 5,
    AirPlane = 6,
    Publicity = 7,
};
inline constexpr int kGuestBubbleKindCount = 8;

// The member's name, which is also the name of the kind's picture; "None" for a value outside the list.
constexpr const char* NameOf(GuestBubbleEnum kind) {
    constexpr std::array<const char*, kGuestBubbleKindCount> names = {"None",        "Sos",  "Happy",    "Word",
                                                                      "PraiseValue", "Coin", "AirPlane", "Publicity"};
    const auto index = static_cast<size_t>(kind);
    return index < names.size() ? names[index] : names[0];
}

}  // namespace game
