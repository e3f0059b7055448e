#include "game/ui/upgrade/IUpgradePark.h"

#include "game/ui/upgrade/UpgradeParkUnwired.h"

namespace game {
namespace {

// Wiring, not state: a registry reset keeps it.
std::shared_ptr<IUpgradePark>& Current() {
    static std::shared_ptr<IUpgradePark> park = std::make_shared<UpgradeParkUnwired>();
    return park;
}

}  // namespace

IUpgradePark& IUpgradePark::Get() { return *Current(); }

void IUpgradePark::Install(std::shared_ptr<IUpgradePark> park) {
    Current() = park ? std::move(park) : std::make_shared<UpgradeParkUnwired>();
}

}  // namespace game
