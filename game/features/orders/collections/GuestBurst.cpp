#include "game/features/orders/collections/GuestBurst.h"

#include "engine/core/Singleton.h"
#include "game/features/orders/collections/GuestBurstStandIn.h"

namespace game {

namespace {

struct Holder {
    std::shared_ptr<IGuestBurst> burst = std::make_shared<GuestBurstStandIn>();
};

}  // namespace

IGuestBurst& GuestBurst::Get() { return *eng::SingletonInstance<Holder>().burst; }

void GuestBurst::Install(std::shared_ptr<IGuestBurst> burst) {
    eng::SingletonInstance<Holder>().burst = burst ? std::move(burst) : std::make_shared<GuestBurstStandIn>();
}

}  // namespace game
