#pragma once
#include <functional>
#include <string>

namespace game {

// The localised text of a toast key for the data handlers' answers, from the localisation manager unless a
// resolver is set (simulations and tests without a language table).
class ToastText {
public:
    static std::string Get(const std::string& key);
    static void SetResolver(std::function<std::string(const std::string&)> resolver);
};

}  // namespace game
