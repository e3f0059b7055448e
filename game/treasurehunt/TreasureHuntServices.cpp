#include "game/treasurehunt/TreasureHuntServices.h"

#include "engine/core/Singleton.h"
#include "game/treasurehunt/TreasureHuntServicesStandIn.h"

namespace game {
namespace {

struct Installed {
    std::shared_ptr<ITreasureHuntServices> services = std::make_shared<TreasureHuntServicesStandIn>();
};

}  // namespace

ITreasureHuntServices& TreasureHuntServices::Get() { return *eng::SingletonInstance<Installed>().services; }

void TreasureHuntServices::Install(std::shared_ptr<ITreasureHuntServices> services) {
    eng::SingletonInstance<Installed>().services =
        services ? std::move(services) : std::make_shared<TreasureHuntServicesStandIn>();
}

}  // namespace game
