#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class ISnowSculptureGuest;

// The hall's ticket line: once a second its idle head may start buying, while the hall has room.
class SnowSculptureZoneQueue : public std::enable_shared_from_this<SnowSculptureZoneQueue> {
public:
    static constexpr const char* kFullLog = "当前人数已满不在进人";

    CommonObjLineUpMgr _lineUpMgr;
    ISnowSculptureGuest* _handlingGuest = nullptr;
    eng::Ref<PathFindingNode> _enterSnowSculptureInternalNode;
    float _lineDuration = 5;

    void Init(eng::GameObject* container, float lineDuration, PathFindingNode* enterNode);
    bool TryReceiveGuest(ISnowSculptureGuest* behaviourCtrl);
    void IntervalHandleBuyTicket();
    // A guest whose scene went away leaves the line (and the sale, when it was buying).
    bool DropGuest(class Guest* guest);

private:
    void BuyComplete(unsigned serial);
    unsigned serial_ = 0;
};

}  // namespace game
