#pragma once
#include <string>

namespace game {

// One stack of the warehouse before it is shown: the material's icon and 1 to 9999 units.
class WarehouseData {
public:
    std::string imgName;
    int materialNum = 0;
};

}  // namespace game
