/*
 * Hands out misbehaviour spots at random from the front part of nodeList, whose length follows
 * from the zones opened so far. Whether a spot is held is kept in nodeLock under the same index.
 * Start has to run before the first draw, because draws are bounded by the size of nodeLock.
 */
#include "game/guests/badbehaviour/BadBehaviorNodeMgr.h"

#include <algorithm>
#include <string>

#include "game/core/util/LogUtil.h"
#include "game/core/util/RandomUtil.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/state/handlers/ZoneDataHandler.h"

namespace game {

namespace {

// Log lines of ordinary play, made once, so writing them costs no memory.
const std::string kAllHeldLine = "BadBehaviorNodeMgr: every misbehaviour spot is held";
const std::string kNotHeldLine = "未找见要解锁的点位";

}  // namespace

void BadBehaviorNodeMgr::Start() {
    nodeLock.assign(nodeList.size(), false);
    _free.reserve(nodeList.size());
    if (static_cast<int>(nodeList.size()) < NODE_TOTAL_NUMBER_AFTER_UNLOCK_BUSINESSZONE)
        LogUtil::LogErr("BadBehaviorNodeMgr: the scene has " + std::to_string(nodeList.size()) + " of " +
                        std::to_string(NODE_TOTAL_NUMBER_AFTER_UNLOCK_BUSINESSZONE) + " misbehaviour spots");
}

int BadBehaviorNodeMgr::GetLengthOfNodeList() const {
    ZoneDataHandler& zones = ZoneDataHandler::Instance();
    // The zones count in a fixed order: with FoodZone closed the result is 3, even if PlayZone is
    // open.
    if (!zones.IsZoneUnlock(parkObjIdEnum::FoodZone)) return NODE_TOTAL_NUMBER_START;
    if (!zones.IsZoneUnlock(parkObjIdEnum::PlayZone)) return NODE_TOTAL_NUMBER_AFTER_UNLOCK_FOODZONE;
    if (zones.IsZoneUnlock(parkObjIdEnum::ShoppingZone)) return NODE_TOTAL_NUMBER_AFTER_UNLOCK_BUSINESSZONE;
    return NODE_TOTAL_NUMBER_AFTER_UNLOCK_PLAYZONE;
}

int BadBehaviorNodeMgr::UsableCount() const {
    // Keeps an index inside both lists: 14 spots by zone but 12 in the scene give 12.
    return std::min({GetLengthOfNodeList(), static_cast<int>(nodeList.size()), static_cast<int>(nodeLock.size())});
}

PathFindingNode* BadBehaviorNodeMgr::GetRandomBadBehaviorNode() {
    std::vector<int>& free = _free;
    free.clear();
    // Empty references are passed over, so a drawn spot had a node when it was gathered.
    for (int i = 0; i < UsableCount(); ++i)
        if (!nodeLock[static_cast<size_t>(i)] && nodeList[static_cast<size_t>(i)]) free.push_back(i);
    if (free.empty()) {
        LogUtil::LogWarn(kAllHeldLine);
        return nullptr;
    }
    // The random index points into the free list, not into nodeList: with free spots 0, 2, 5,
    // index 1 gives spot 2.
    const int at = free[static_cast<size_t>(RandomUtil::GetRandomIndexInList(free))];
    nodeLock[static_cast<size_t>(at)] = true;
    return nodeList[static_cast<size_t>(at)].Get();
}

void BadBehaviorNodeMgr::UnlockNode(PathFindingNode* node) {
    for (size_t i = 0; i < nodeList.size() && i < nodeLock.size(); ++i) {
        // The null test keeps a null node from matching an empty reference and freeing the wrong
        // spot.
        if (node && nodeList[i].Get() == node) {
            nodeLock[i] = false;
            return;
        }
    }
    LogUtil::Log(kNotHeldLine);
}

}  // namespace game
