#include "game/features/orders/OrdersServices.h"

#include "engine/core/Singleton.h"
#include "game/features/orders/OrdersServicesStandIn.h"

namespace game {

namespace {

struct Holder {
    std::shared_ptr<IOrdersServices> services;
};

Holder& Held() { return eng::SingletonInstance<Holder>(); }

}  // namespace

IOrdersServices& OrdersServices::Get() {
    Holder& holder = Held();
    if (!holder.services) holder.services = std::make_shared<OrdersServicesStandIn>();
    return *holder.services;
}

void OrdersServices::Set(std::shared_ptr<IOrdersServices> services) { Held().services = std::move(services); }

}  // namespace game
