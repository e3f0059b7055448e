#include "game/park/zones/skihigh/SkiHighZoneMgr.h"

#include "engine/core/Transform.h"
#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/skihigh/SkiHighZoneCableCar.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

void SkiHighZoneMgr::Init() {
    _queueMgr = std::make_unique<SkiHighZoneQueue>();
    _queueMgr->Init(queuePointContainer.Get());
    if (auto* car = cableCar.Get()) car->Init();
    if (auto* f = flags.Get()) f->PlayEffect();
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SkiHighZone)) {
        // The cable car keeps running in view under the cover.
        eng::GameObject* container = ZoneSceneObjContainer.Get();
        LoadNotUnlockZone();
        if (container) container->SetActive(true);
    }
    if (auto* bubble = storeCoinPropertyHandler.Get()) bubble->Init(this, parkObjIdEnum::BuildingSkiHigh);
}

eng::Vector3 SkiHighZoneMgr::GetQueueEnterPoint() const {
    return queueEnterPoint.Get() ? queueEnterPoint->transform().position() : eng::Vector3{};
}

bool SkiHighZoneMgr::TryEnterSkiLowZoneQueue(ISkiHighGuest* guest) {
    return _queueMgr && _queueMgr->TryReceiveGuest(guest);
}

std::optional<int> SkiHighZoneMgr::GetRandomSkiAni() {
    LogUtil::LogWarn(kNoRunLog);
    return std::nullopt;
}

void SkiHighZoneMgr::StartSki(ISkiRunGuest* skier) {
    Guest* guest = skier ? skier->GetGuest() : nullptr;
    const int guestId = guest ? guest->guestData.guestId : 60001;
    const BigNumber stored = GamePlaySettlement::SkiAndSettle(parkObjIdEnum::BuildingSkiHigh, guestId);
    interactCompleteEvent.Invoke();
    const eng::Vector3 at = guest ? guest->GetPosition() : eng::Vector3{};
    ParkEffects::Get().PlayGetCoinEffect(at, stored);
    ParkEffects::Get().PlayGetCoinTextEffect(at, stored, GamePlaySettlement::GetProfitAdditionForShow(guestId));
}

}  // namespace game
