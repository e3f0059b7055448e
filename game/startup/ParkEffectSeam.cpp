/*
 * Lets effects query the park without including its managers: each method forwards to the
 * singleton or static lookup that knows the answer and adapts the types. Missing camera, gathering
 * sites or reward give false, null or zero, so effects must accept a null build target.
 */
#include "game/startup/ParkEffectSeam.h"

#include "game/core/records/MaterialZoneIdEnum.h"
#include "game/features/events/BiddingTaskDataHandler.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/park/camera/InputTargetCamera.h"
#include "game/park/framework/ZoneMgrBase.h"
#include "game/park/scene/SkeGridOptimizeItem.h"

namespace game {

bool ParkEffectSeam::TickIsCamera(eng::Vector3 pos) {
    return InputTargetCamera::instance && InputTargetCamera::instance->TickIsCamera(pos);
}

std::shared_ptr<void> ParkEffectSeam::AddStaticSkeletonsToCullingGrid(
    eng::GameObject& body, const std::vector<eng::Ref<eng::SkeletonAnimation>>& skeletons) {
    // Returned as shared_ptr<void>, so an effect can hold the culling item without knowing its
    // type.
    return SkeGridOptimizeItem::Create(body, skeletons, true);
}

IZoneUnlockEffect* ParkEffectSeam::GetZoneUnlockTarget(int zoneId) { return ZoneMgrBase::GetZoneMgr(zoneId); }

IZoneUnlockEffect* ParkEffectSeam::GetArchitectureByType(int materialZoneId) {
    MaterialGatherMgr* sites = MaterialGatherMgr::instance;
    return sites ? sites->GetArchitectureByType(static_cast<MaterialZoneIdEnum>(materialZoneId)) : nullptr;
}

BigNumber ParkEffectSeam::GetCurBiddingReward() {
    // There may be no current reward; the amount is then 0 instead of a read through null.
    auto reward = BiddingTaskDataHandler::Instance().GetCurReward();
    return reward ? reward->num : BigNumber(0);
}

eng::Vector2 ParkEffectSeam::GetHotSellFlyCoinLocalPosInGameUI() {
    // Only x and y are passed on, since the interface asks for a point on the page.
    const eng::Vector3 at = HotSellMgr::Instance().GetHotSellFlyCoinLocalPosInGameUI();
    return {at.x, at.y};
}

}  // namespace game
