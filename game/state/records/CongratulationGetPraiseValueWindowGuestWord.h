#pragma once
#include <string>

namespace game {

// One guest line of the praise-received window.
class CongratulationGetPraiseValueWindowGuestWord {
public:
    int guestId = 0;
    std::string word;
    bool isLeft = false;

    CongratulationGetPraiseValueWindowGuestWord() = default;
    CongratulationGetPraiseValueWindowGuestWord(int guestId_, std::string word_, bool isLeft_)
        : guestId(guestId_), word(std::move(word_)), isLeft(isLeft_) {}
};

}  // namespace game
