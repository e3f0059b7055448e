#pragma once

namespace game {

// The root of the configuration tables: fills every table manager once at start-up, in a fixed order.
class MainConfigMgr {
public:
    static void Init();
};

}  // namespace game
