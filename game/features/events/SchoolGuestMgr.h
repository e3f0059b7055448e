#pragma once
#include "engine/core/Singleton.h"

namespace game {

// The school bus full of guests. Init will set up the school bubble and the bus timing once the event exists.
class SchoolGuestMgr {
public:
    static SchoolGuestMgr& Instance() { return eng::SingletonInstance<SchoolGuestMgr>(); }
    void Init() {}
};

}  // namespace game
