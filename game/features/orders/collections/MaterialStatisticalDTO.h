#pragma once

namespace game {

// The unlocked materials for the illustrated book.
class MaterialStatisticalDTO {
public:
    int curNum = 0;
    int totalNum = 0;
};

}  // namespace game
