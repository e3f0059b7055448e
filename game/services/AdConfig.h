#pragma once
#include <string>

namespace game {

// The one rewarded ad unit of the game: the ads network's application prefix, the 16-digit publisher number, a
// slash and the 10-digit unit number. The digits here are placeholders; a release build sets its own.
class AdConfig {
public:
    static inline std::string adUnitId = "ca-app-pub-0000000000000000/0000000000";
};

}  // namespace game
