#pragma once

namespace game {

// The main-task window's go-tos that lead into other parts of the game (the order board, ...): installed into
// MainTaskGoTo at start-up, where the window and those parts meet.
class MainTaskGoTos {
public:
    static void Install();
};

}  // namespace game
