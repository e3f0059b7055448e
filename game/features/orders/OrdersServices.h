#pragma once
#include <memory>

#include "game/features/orders/IOrdersServices.h"

namespace game {

// The services the materials and orders use, as start-up put them in place.
class OrdersServices {
public:
    static IOrdersServices& Get();
    static void Set(std::shared_ptr<IOrdersServices> services);
};

}  // namespace game
