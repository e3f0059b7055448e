#pragma once

namespace game {

// The mascot, food court, shop, vending machines, equipment display, mailbox and the scenery's birds and snow.
void RegisterServiceDeviceTypes();

}  // namespace game
