#pragma once

namespace game {

// Numbers each service a queue starts, across every queue of the run: the completion of a service started by an
// earlier queue, or an earlier build of the same queue, never matches the one started now.
class ServeSerial {
public:
    static unsigned Next() {
        static unsigned last = 0;
        return ++last;
    }
};

}  // namespace game
