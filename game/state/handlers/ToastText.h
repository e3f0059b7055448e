#pragma once
#include <functional>
#include <string>

namespace game {

// The localised text of a toast key for the data handlers' answers. The localisation manager installs itself as
// the resolver; until one is installed a key stands for its own text.
class ToastText {
public:
    static std::string Get(const std::string& key);
    static void SetResolver(std::function<std::string(const std::string&)> resolver);
};

}  // namespace game
