#pragma once

namespace game {

// How an arriving guest was placed at the ticket office.
enum class TicketZoneLineUpResult : int {
    Success = 0,
    EnterBuffer = 1,
    FullAndLeave = 2,
};

}  // namespace game
