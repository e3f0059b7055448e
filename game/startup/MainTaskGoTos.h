#pragma once

namespace game {

class BadBehaviourObj;

// The main-task window's go-tos that lead into other parts of the game (the order board, ...): installed into
// MainTaskGoTo at start-up, where the window and those parts meet.
class MainTaskGoTos {
public:
    static void Install();
    // A finger on a misbehaviour's marker: gone after 5 s or at the marker's first tap.
    static void PointAtMisbehaviour(BadBehaviourObj& marker);
};

}  // namespace game
