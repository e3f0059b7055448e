/*
 * Keeps one shared pointer to the park event services in a process-wide slot and forwards ads and
 * analytics through it, so callers need no check of their own. Install drops the slot's hold on
 * the old services, so a raw pointer from Get should not be kept across it.
 */
#include "game/features/events/ParkEventServices.h"

#include "engine/core/Singleton.h"

namespace game {
namespace {

struct Slot {
    std::shared_ptr<IParkEventServices> current;
};

Slot& TheSlot() { return eng::SingletonInstance<Slot>(); }

}  // namespace

IParkEventServices* ParkEventServices::Get() { return TheSlot().current.get(); }

void ParkEventServices::Install(std::shared_ptr<IParkEventServices> services) {
    TheSlot().current = std::move(services);
}

void ParkEventServices::WatchRewardAd(int adBtnPos, IParkEventServices::Action success,
                                      IParkEventServices::Action fail) {
    if (IParkEventServices* services = Get()) {
        services->WatchRewardAd(adBtnPos, std::move(success), std::move(fail));
        return;
    }
    // Someone waiting for one of the two callbacks still gets an answer; an empty fail is skipped.
    if (fail) fail();
}

void ParkEventServices::Analytics(const std::string& event) {
    if (IParkEventServices* services = Get()) services->Analytics(event);
}

}  // namespace game
