#pragma once

namespace game {

// The rectangle a placed tile takes on the order board: left and right, top and bottom edges.
class HaveArea {
public:
    float startX = 0;
    float endX = 0;
    float startY = 0;
    float endY = 0;
};

}  // namespace game
