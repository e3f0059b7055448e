#pragma once
#include <memory>

#include "engine/core/Singleton.h"
#include "game/tutorial/seams/TutorialUnwired.h"

namespace game {

// What a seam answers while nothing is installed: the shared unwired default, or (for the feature tutorials'
// neighbours, see TutorialFeatureSeams.h) one of its own.
template <class Interface>
struct TutorialUnwiredDefault {
    using type = TutorialUnwired;
};

// The neighbours the tutorials reach through interfaces, one per neighbour; start-up installs the adapters over
// the real classes, tests install recording fakes. Until then (and after a reset) every call meets the unwired
// default, which logs an error and does nothing.
class TutorialSeams {
public:
    template <class Interface>
    static Interface& Get() {
        Holder<Interface>& slot = Slot<Interface>();
        if (slot.current) return *slot.current;
        return eng::SingletonInstance<typename TutorialUnwiredDefault<Interface>::type>();
    }
    // Null puts the unwired default back.
    template <class Interface>
    static void Install(std::shared_ptr<Interface> implementation) {
        Slot<Interface>().current = std::move(implementation);
    }
    template <class Interface>
    static bool IsWired() {
        return Slot<Interface>().current != nullptr;
    }

    static ITutorialReports& Reports() { return Get<ITutorialReports>(); }
    static ITutorialMainPage& MainPage() { return Get<ITutorialMainPage>(); }

private:
    template <class Interface>
    struct Holder {
        std::shared_ptr<Interface> current;
    };
    template <class Interface>
    static Holder<Interface>& Slot() {
        return eng::SingletonInstance<Holder<Interface>>();
    }
};

}  // namespace game
