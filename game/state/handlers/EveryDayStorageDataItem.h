#pragma once

namespace game {

// A copy of one daily counter; changing it changes nothing in the store.
class EveryDayStorageDataItem {
public:
    float value = 0;
};

}  // namespace game
