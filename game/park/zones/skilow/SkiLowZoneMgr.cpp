#include "game/park/zones/skilow/SkiLowZoneMgr.h"

#include "game/core/util/LogUtil.h"
#include "game/park/framework/Guest.h"
#include "game/park/framework/ParkEffects.h"
#include "game/park/zones/skilow/ISkiLowGuest.h"
#include "game/park/zones/skilow/ISkiRunGuest.h"
#include "game/park/zones/skilow/SkiLowZoneBelt.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/state/rules/GamePlaySettlement.h"

namespace game {

void SkiLowZoneMgr::Init() {
    for (size_t i = 0; i < conveyorBelt.size(); ++i) {
        SkiLowZoneBelt* belt = Belt(i);
        if (!belt) continue;
        PathFindingNode* enter = i < queueEnterNode.size() ? queueEnterNode[i].Get() : nullptr;
        eng::GameObject* slots = i < queueNodesContainer.size() ? queueNodesContainer[i].Get() : nullptr;
        belt->Init(enter, slots);
    }
    if (auto* bubble = storeCoinPropertyHandler.Get()) bubble->Init(this, parkObjIdEnum::BuildingSkiLowBelt);
    if (!ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SkiLowZone)) {
        // The slope's machinery stays in view under the cover.
        eng::GameObject* container = ZoneSceneObjContainer.Get();
        LoadNotUnlockZone();
        if (container) container->SetActive(true);
    }
}

SkiLowZoneBelt* SkiLowZoneMgr::Belt(size_t i) const { return i < conveyorBelt.size() ? conveyorBelt[i].Get() : nullptr; }

SkiLowZoneBelt* SkiLowZoneMgr::GetLessGuestBelt() {
    SkiLowZoneBelt* first = Belt(0);
    SkiLowZoneBelt* second = Belt(1);
    if (!first) return nullptr;
    if (first->IsQueueFull() && (!second || second->IsQueueFull())) return nullptr;
    SkiLowZoneBelt* chosen = first;
    if (second && second->isBeltUnlock && second->GetQueueGuestNum() < first->GetQueueGuestNum()) chosen = second;
    chosen->MarkGuestWillCome();
    return chosen;
}

std::optional<int> SkiLowZoneMgr::GetSkiAni(bool) {
    LogUtil::LogWarn(kNoRunLog);
    return std::nullopt;
}

void SkiLowZoneMgr::StartSki(ISkiRunGuest* skier) {
    Guest* guest = skier ? skier->GetGuest() : nullptr;
    const int guestId = guest ? guest->guestData.guestId : 60001;
    const BigNumber stored = GamePlaySettlement::SkiAndSettle(parkObjIdEnum::BuildingSkiLowBelt, guestId);
    ParkEffects::Get().PlayGetCoinEffect(guest ? guest->GetPosition() : eng::Vector3{}, stored);
    interactCompleteEvent.Invoke();
}

eng::Vector3 SkiLowZoneMgr::GetQueueFirstPointForTutorial() const {
    SkiLowZoneBelt* first = Belt(0);
    return first && first->_queueObjMgr._lineUpMgr.GetMaxLineUpPeopleNum() > 0
               ? first->_queueObjMgr._lineUpMgr.GetFirstPointPos()
               : eng::Vector3{};
}

void SkiLowZoneMgr::AcceptGuestInFirstLineUpPointForTutorial(ISkiLowGuest* guest) {
    SkiLowZoneBelt* first = Belt(0);
    if (!guest || !first) return;
    guest->JumpStepOneForTutorial();
    first->_queueObjMgr._lineUpMgr.AddObj(guest);
}

}  // namespace game
