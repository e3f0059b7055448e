#pragma once

namespace game {

class Guest;

// A guest setting off down a slope run, as the slopes settle it.
class ISkiRunGuest {
public:
    virtual ~ISkiRunGuest() = default;
    virtual Guest* GetGuest() = 0;
};

}  // namespace game
