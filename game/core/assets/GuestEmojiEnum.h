#pragma once
#include <array>
#include <string>

namespace game {

// The emoji a guest can show; a sprite is found by the member's name.
enum class GuestEmojiEnum { None = 0, Cry, Angry, Scare, Expect, Excite, ShowOff, Happy, Hungry, Boring };
inline constexpr int kGuestEmojiCount = 10;

inline std::string NameOf(GuestEmojiEnum emoji) {
    static constexpr std::array<const char*, kGuestEmojiCount> names = {
        "None", "Cry", "Angry", "Scare", "Expect", "Excite", "ShowOff", "Happy", "Hungry", "Boring"};
    auto index = static_cast<size_t>(emoji);
    return index < names.size() ? names[index] : std::to_string(index);
}

}  // namespace game
