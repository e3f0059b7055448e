#pragma once
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string>
#include <type_traits>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumberConfig.h"

// What the player reads off the screen: whether a part is drawn, whether a button takes a tap, what a text says.
namespace playthrough::screen {

inline bool Shown(const eng::GameObject* go) { return go && go->activeInHierarchy(); }

template <class T>
bool Shown(const eng::Ref<T>& part) {
    if constexpr (std::is_same_v<T, eng::GameObject>)
        return Shown(part.Get());
    else
        return part && Shown(&part->gameObject());
}

inline bool Usable(const eng::Button* button) {
    return button && Shown(&button->gameObject()) && button->IsInteractable();
}
inline bool Usable(const eng::Ref<eng::Button>& button) { return Usable(button.Get()); }

inline std::string Read(const eng::Ref<eng::Text>& text) { return Shown(text) ? text->text : std::string(); }

// An amount as the game writes it ("9600", "12.5k", "3.40m"); infinity when the text is no amount.
inline double Amount(const std::string& text) {
    const double none = std::numeric_limits<double>::infinity();
    if (text.empty()) return none;
    char* end = nullptr;
    const double number = std::strtod(text.c_str(), &end);
    if (end == text.c_str()) return none;
    std::string suffix(end);
    while (!suffix.empty() && std::isspace(static_cast<unsigned char>(suffix.back()))) suffix.pop_back();
    if (suffix.empty()) return number;
    const auto& suffixes = game::BigNumberConfig::ShowSuffixList();
    const auto& powers = game::BigNumberConfig::PowerList();
    for (size_t i = 0; i < suffixes.size() && i < powers.size(); ++i)
        if (suffixes[i] == suffix) return number * powers[i] * game::BigNumberConfig::NUM_PRECISION;
    return none;
}

inline double Amount(const eng::Ref<eng::Text>& text) { return Amount(Read(text)); }

}  // namespace playthrough::screen
