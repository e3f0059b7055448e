#pragma once

namespace game {

// The unlocked guest kinds of class Normal for the illustrated book.
class GuestStatisticalDTO {
public:
    int curNum = 0;
    int totalNum = 0;
    float storyProgress = 0;
};

}  // namespace game
