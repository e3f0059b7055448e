#pragma once

namespace game {

// Images of the bubble shown over a guest when a bad behaviour ends.
class GuestBubbleImgNameEnum {
public:
    static constexpr const char* sos = "Sos";
    static constexpr const char* happy = "Happy";
};

}  // namespace game
