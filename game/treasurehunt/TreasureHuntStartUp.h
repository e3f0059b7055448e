#pragma once

namespace game {

// What start-up does for the hunt before the state loads: the hunt's handler is given the park record.
class TreasureHuntStartUp {
public:
    static void AddParkRecordUser();
};

}  // namespace game
