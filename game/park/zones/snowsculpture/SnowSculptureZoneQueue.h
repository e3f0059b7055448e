#pragma once
#include <memory>

#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "game/guests/paths/PathFindingNode.h"
#include "game/park/framework/CommonObjLineUpMgr.h"

namespace game {

class ISnowSculptureGuest;
class SnowSculptureZoneMgr;

// The hall's ticket line: once a second its idle head may start buying, while the hall has room.
class SnowSculptureZoneQueue {
public:
    static constexpr const char* kFullLog = "当前人数已满不在进人";

    CommonObjLineUpMgr _lineUpMgr;
    ISnowSculptureGuest* _handlingGuest = nullptr;
    eng::Ref<PathFindingNode> _enterSnowSculptureInternalNode;
    float _lineDuration = 5;
    eng::Ref<SnowSculptureZoneMgr> _owner;  // the hall whose queue this is

    void Init(eng::GameObject* container, float lineDuration, PathFindingNode* enterNode);
    bool TryReceiveGuest(ISnowSculptureGuest* behaviourCtrl);
    void IntervalHandleBuyTicket();
    // A guest whose scene went away leaves the line (and the sale, when it was buying).
    bool DropGuest(class Guest* guest);

private:
    // The sale of that serial at the hall's queue is over, if the hall is still there.
    static void BuyCompleteAt(const eng::Ref<SnowSculptureZoneMgr>& owner, unsigned serial);
    void BuyComplete(unsigned serial);
    unsigned serial_ = 0;
};

}  // namespace game
