#pragma once
#include <memory>

#include "engine/core/Singleton.h"

namespace game {

// The implementation installed behind a seam, or its stand-in when none is (or after a reset).
template <class Interface, class StandIn>
class InstalledSeam {
public:
    static Interface& Get() { return *Slot().current; }
    static void Install(std::shared_ptr<Interface> implementation) {
        Slot().current = implementation ? std::move(implementation) : std::make_shared<StandIn>();
    }

private:
    struct Holder {
        std::shared_ptr<Interface> current = std::make_shared<StandIn>();
    };
    static Holder& Slot() { return eng::SingletonInstance<Holder>(); }
};

}  // namespace game
