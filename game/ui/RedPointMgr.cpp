/*
 * Holds the registered dots, links children to parents by position and decides which positions
 * should show. Some positions follow a rule on game state, aggregating ones the shown flags of
 * their children. A dot takes its own state from CheckIsShowRedPoint, then TryShowRedPoint repeats
 * the check for its parent, so the order is always child before parent. The list of positions
 * being walked is shared by checks, shows and clears.
 */
#include "game/ui/RedPointMgr.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "game/core/config/MaterialConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/rules/ZoneRules.h"
#include "game/ui/IMainPageQueries.h"
#include "game/ui/RedPoint.h"

namespace game {
namespace {

// Turns a run of positions into zone ids counted from 1: position 105 with first 104 gives 105 -
// 104 + 1 = 2. The enum values of a group must therefore stay consecutive and in zone order.
MaterialZoneIdEnum ZoneOf(RedPointPos pos, RedPointPos first) {
    return static_cast<MaterialZoneIdEnum>(static_cast<int>(pos) - static_cast<int>(first) + 1);
}

}  // namespace

// Returns a fresh list of the dots still alive, so a caller's loop isn't disturbed when a dot it
// calls changes _redPointList.
std::vector<RedPoint*> RedPointMgr::Registered() {
    std::vector<RedPoint*> out;
    out.reserve(_redPointList.size());
    for (auto& ref : _redPointList)
        if (RedPoint* dot = ref.Get()) out.push_back(dot);
    return out;
}

void RedPointMgr::RegisterRedPoint(RedPoint* redPoint) {
    if (!redPoint) return;
    for (auto& ref : _redPointList)
        if (ref.Get() == redPoint) return;
    _everRegistered = true;
    _redPointList.emplace_back(redPoint);
    // Links in both directions, so a parent may register before or after its children.
    for (RedPoint* q : Registered()) {
        if (q->redPointPos == redPoint->fatherPointPos) q->AddSubPoint(redPoint->redPointPos);
        if (q->fatherPointPos == redPoint->redPointPos) redPoint->AddSubPoint(q->redPointPos);
    }
}

void RedPointMgr::LogoutRedPoint(RedPoint* redPoint) {
    const auto it = std::find_if(_redPointList.begin(), _redPointList.end(),
                                 [redPoint](const eng::Ref<RedPoint>& ref) { return ref.Get() == redPoint; });
    if (it == _redPointList.end()) return;
    for (RedPoint* q : Registered()) {
        if (q->redPointPos == redPoint->fatherPointPos) q->RemoveSubPoint(redPoint->redPointPos);
        if (q->fatherPointPos == redPoint->redPointPos) redPoint->RemoveSubPoint(q->redPointPos);
    }
    // Erased last: the loop above changes only the dots' child lists, so the iterator is still
    // valid here.
    _redPointList.erase(it);
}

void RedPointMgr::ChangeFatherOfRedPoint(RedPointPos redPointPos, RedPointPos newFatherPointPos) {
    // Until a first dot has registered, the call does nothing and raises no event. The flag stays
    // set even after all dots have logged out.
    if (!_everRegistered) return;
    const std::vector<RedPoint*> dots = Registered();
    for (RedPoint* dot : dots) {
        if (dot->redPointPos != redPointPos || dot->fatherPointPos == newFatherPointPos) continue;
        // The old parent must be unlinked before fatherPointPos is overwritten, since that field
        // is what finds it.
        for (RedPoint* q : dots)
            if (q->redPointPos == dot->fatherPointPos) q->RemoveSubPoint(redPointPos);
        dot->fatherPointPos = newFatherPointPos;
        for (RedPoint* q : dots)
            if (q->redPointPos == newFatherPointPos) q->AddSubPoint(redPointPos);
    }
    // The event updates the dot and climbs to its new parent; it is raised even when the parent
    // was already the right one.
    auto& events = EventMgr::Instance();
    if (CheckIsShowRedPoint(redPointPos))
        events.RedPointShowEvent.Invoke(redPointPos);
    else
        events.RedPointClearEvent.Invoke(redPointPos);
}

bool RedPointMgr::CheckIsShowRedPoint(RedPointPos pos) {
    switch (pos) {
        case RedPointPos::MainPageBuilding: return ShouldShowMainPageUpgradeBtnRedPoint();
        case RedPointPos::MainPageMoreButton:
        case RedPointPos::MaterialZoneMainPageButton:
        case RedPointPos::IllustratedBookMainPageButton:
        // These positions have no rule of their own and show while a child does.
        case RedPointPos::IllustratedBookSnowSculpture: return HasSubRedPointShow(pos);
        case RedPointPos::MaterialZoneGlacierForestNoWorking:
        case RedPointPos::MaterialZonePolarIceFishingNoWorking:
        case RedPointPos::MaterialZoneSnowMountainMineNoWorking:
            // The three positions map to zones 1 to 3, for example 103 - 101 + 1 = 3.
            return ShouldShowMaterialZoneNoWorkingRedPoint(ZoneOf(pos, RedPointPos::MaterialZoneGlacierForestNoWorking));
        case RedPointPos::MaterialZoneGlacierForestUnlock:
        case RedPointPos::MaterialZonePolarIceFishingUnlock:
        case RedPointPos::MaterialZoneSnowMountainMineUnlock:
            return ShouldShowMaterialZoneUnlockRedPoint(ZoneOf(pos, RedPointPos::MaterialZoneGlacierForestUnlock));
        case RedPointPos::OrderComplete: return ShouldShowOrderCompleteRedPoint();
        case RedPointPos::HaveFreeTreasureHuntTimes: return ShouldShowHaveFreeTreasureHuntTimesRedPoint();
        case RedPointPos::IllustratedBookCanOpenSnowSculptureChest:
            return ShouldShowIllustratedBookCanOpenSnowSculptureChestRedPoint();
        // A position without a rule fails every check, though a show event can still light its
        // dot.
        default: return false;
    }
}

bool RedPointMgr::HasSubRedPointShow(RedPointPos redPointPos) {
    RedPoint* dot = FindRedPointByRedPointPos(redPointPos);
    if (!dot) return false;
    for (RedPointPos child : dot->GetSubPointPosList()) {
        // When several dots share a child position, the first one in the list speaks for it.
        RedPoint* first = FindRedPointByRedPointPos(child);
        if (first && first->IsShowNow()) return true;
    }
    return false;
}

RedPoint* RedPointMgr::FindRedPointByRedPointPos(RedPointPos redPointPos) {
    for (auto& ref : _redPointList)
        if (RedPoint* dot = ref.Get(); dot && dot->redPointPos == redPointPos) return dot;
    return nullptr;
}

bool RedPointMgr::IsRegistered(const RedPoint* redPoint) const {
    return std::any_of(_redPointList.begin(), _redPointList.end(),
                       [redPoint](const eng::Ref<RedPoint>& ref) { return ref.Get() == redPoint; });
}

void RedPointMgr::TryShowRedPoint(RedPointPos redPointPos) {
    if (redPointPos == RedPointPos::None || !EnterWalk(redPointPos)) return;
    // Unlike a lookup, this reaches every dot at the position, and each climbs on to its own
    // parent.
    for (RedPoint* dot : Registered())
        if (dot->redPointPos == redPointPos) dot->CheckAndWalkUp();
    LeaveWalk(redPointPos);
}

bool RedPointMgr::EnterWalk(RedPointPos pos) {
    // If 10 has parent 100 and 100 has parent 10, the walk holds 10, then 10 and 100, and the
    // second 10 is refused. Only a successful EnterWalk may be paired with LeaveWalk.
    if (std::find(_walk.begin(), _walk.end(), pos) != _walk.end()) {
        eng::Log::Error("red points: the dot tree loops back to position " + std::to_string(static_cast<int>(pos)) +
                        "; the walk stops there");
        return false;
    }
    _walk.push_back(pos);
    return true;
}

void RedPointMgr::LeaveWalk(RedPointPos pos) {
    const auto it = std::find(_walk.rbegin(), _walk.rend(), pos);
    // A reverse iterator's base is one element further on, so std::next is needed to erase the
    // element found: leaving 100 in {10, 100} keeps {10}.
    if (it != _walk.rend()) _walk.erase(std::next(it).base());
}

bool RedPointMgr::ShouldShowMainPageUpgradeBtnRedPoint() {
    // A default zone id means that there is nothing to unlock.
    return ZoneRules::GetCurCanUnlockZone() != parkObjIdEnum{} &&
           TutorialDataHandler::Instance().CheckHasNewerTutorialPass();
}

bool RedPointMgr::ShouldShowMaterialZoneNoWorkingRedPoint(MaterialZoneIdEnum zoneId) {
    return IMainPageQueries::Get().IsMaterialZoneNoWorking(zoneId);
}

bool RedPointMgr::ShouldShowMaterialZoneUnlockRedPoint(MaterialZoneIdEnum zoneId) {
    const MaterialZoneConfig* zone = MaterialConfigMgr::Instance().GetMaterialZoneConfigById(zoneId);
    if (!zone) {
        eng::Log::Warning("判断" + std::to_string(static_cast<int>(zoneId)) + "解锁红点是否显示：材料区域配置获取失败");
        return false;
    }
    // The dot goes out once the zone is unlocked, even though the experience still suffices.
    return ItemDataHandler::Instance().IsExpEnough(zone->unlockNeedExp.num) &&
           !IMainPageQueries::Get().IsMaterialZoneUnlock(zoneId);
}

bool RedPointMgr::ShouldShowOrderCompleteRedPoint() {
    return IMainPageQueries::Get().HaveCompleteStateOrderInCurOrders();
}

bool RedPointMgr::ShouldShowHaveFreeTreasureHuntTimesRedPoint() {
    return IMainPageQueries::Get().GetFreeTreasureHuntStartsLeft() > 0;
}

bool RedPointMgr::ShouldShowIllustratedBookCanOpenSnowSculptureChestRedPoint() {
    const auto chest = IMainPageQueries::Get().GetSnowSculptureChest();
    if (!chest) {
        eng::Log::Error("雪雕宝箱DTO获取失败");
        return false;
    }
    // Without a condition there is no threshold to compare, and it must be ruled out before the
    // dereference below. With a condition of 5, the fifth unlocked sculpture lights the dot.
    if (chest->isOpenedLastChest || !chest->condition) return false;
    return chest->unlockedSculptures >= *chest->condition;
}

}  // namespace game
