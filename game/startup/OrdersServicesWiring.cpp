#include "game/startup/OrdersServicesWiring.h"

#include <memory>
#include <optional>

#include "engine/core/GameObject.h"
#include "game/features/orders/OrdersServices.h"
#include "game/guests/GuestGenMgr.h"
#include "game/services/AdBtnPosEnum.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"

namespace game {

void OrdersServicesWiring::Install() {
    OrdersServices::Set(std::make_shared<OrdersServicesWiring>());
    SetSpawnPointQuery([]() -> std::optional<eng::Vector3> {
        GuestGenMgr* spawner = GuestGenMgr::instance;
        if (!spawner || spawner->bornNodeList.empty() || !spawner->bornNodeList[0]) return std::nullopt;
        return spawner->bornNodeList[0]->transform().position();
    });
}

void OrdersServicesWiring::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    AdMgr::Instance().WatchRewardAd(static_cast<AdBtnPosEnum>(adBtnPos), std::move(success), std::move(fail));
}

void OrdersServicesWiring::Analytics(OrdersAnalyticsEnum event) {
    auto& analysis = AnalysisMgr::Instance();
    switch (event) {
#define X(n) \
    case OrdersAnalyticsEnum::n: analysis.n(); return;
        ORDERS_ANALYTICS_VALUES(X)
#undef X
    }
}

}  // namespace game
