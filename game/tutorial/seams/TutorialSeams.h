#pragma once
#include <memory>

#include "engine/core/Singleton.h"
#include "game/tutorial/seams/TutorialMainPageStandIn.h"
#include "game/tutorial/seams/TutorialNeighbourStandIns.h"
#include "game/tutorial/seams/TutorialReportsStandIn.h"

namespace game {

template <class Interface>
struct TutorialStandIn;
template <>
struct TutorialStandIn<ITutorialReports> {
    using type = TutorialReportsStandIn;
};
template <>
struct TutorialStandIn<ITutorialMainPage> {
    using type = TutorialMainPageStandIn;
};
template <>
struct TutorialStandIn<ITutorialUpgradeWindows> {
    using type = TutorialUpgradeWindowsStandIn;
};
template <>
struct TutorialStandIn<ITutorialCamera> {
    using type = TutorialCameraStandIn;
};
template <>
struct TutorialStandIn<ITutorialZones> {
    using type = TutorialZonesStandIn;
};
template <>
struct TutorialStandIn<ITutorialGuests> {
    using type = TutorialGuestsStandIn;
};

template <>
struct TutorialStandIn<ITutorialNewer1Guest> {
    using type = TutorialNewer1GuestStandIn;
};

// The neighbours the tutorials reach through interfaces, one per neighbour; start-up installs the adapters over
// the real classes, tests install recording fakes. Until then (and after a reset) the stand-in answers.
class TutorialSeams {
public:
    template <class Interface>
    static Interface& Get() {
        return *Slot<Interface>().current;
    }
    // Null puts the stand-in back.
    template <class Interface>
    static void Install(std::shared_ptr<Interface> implementation) {
        Holder<Interface>& slot = Slot<Interface>();
        slot.wired = implementation != nullptr;
        slot.current = implementation ? std::move(implementation)
                                      : std::make_shared<typename TutorialStandIn<Interface>::type>();
    }
    template <class Interface>
    static bool IsWired() {
        return Slot<Interface>().wired;
    }

    static ITutorialReports& Reports() { return Get<ITutorialReports>(); }
    static ITutorialMainPage& MainPage() { return Get<ITutorialMainPage>(); }

private:
    template <class Interface>
    struct Holder {
        std::shared_ptr<Interface> current = std::make_shared<typename TutorialStandIn<Interface>::type>();
        bool wired = false;
    };
    template <class Interface>
    static Holder<Interface>& Slot() {
        return eng::SingletonInstance<Holder<Interface>>();
    }
};

}  // namespace game
