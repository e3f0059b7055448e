#pragma once
#include <vector>

#include "engine/core/Ref.h"
#include "engine/core/Singleton.h"
#include "game/core/records/MaterialZoneIdEnum.h"
#include "game/ui/RedPointPos.h"

namespace game {

class RedPoint;

// The registered notification dots, their parent and child links, and the rule of each position.
class RedPointMgr {
public:
    static RedPointMgr& Instance() { return eng::SingletonInstance<RedPointMgr>(); }
    void Init() {}

    void RegisterRedPoint(RedPoint* redPoint);
    void LogoutRedPoint(RedPoint* redPoint);
    void ChangeFatherOfRedPoint(RedPointPos redPointPos, RedPointPos newFatherPointPos);
    bool CheckIsShowRedPoint(RedPointPos pos);
    bool HasSubRedPointShow(RedPointPos redPointPos);
    RedPoint* FindRedPointByRedPointPos(RedPointPos redPointPos);
    bool IsRegistered(const RedPoint* redPoint) const;
    void TryShowRedPoint(RedPointPos redPointPos);

    bool ShouldShowMainPageUpgradeBtnRedPoint();
    bool ShouldShowMaterialZoneNoWorkingRedPoint(MaterialZoneIdEnum zoneId);
    bool ShouldShowMaterialZoneUnlockRedPoint(MaterialZoneIdEnum zoneId);
    bool ShouldShowOrderCompleteRedPoint();
    bool ShouldShowHaveFreeTreasureHuntTimesRedPoint();
    bool ShouldShowIllustratedBookCanOpenSnowSculptureChestRedPoint();

    // A walk up the tree (a check, a show or a clear) steps onto a position: false with an error line when the
    // position is already on the walk (the tree loops back to it), so the walk stops there.
    bool EnterWalk(RedPointPos pos);
    void LeaveWalk(RedPointPos pos);

private:
    std::vector<RedPoint*> Registered();

    std::vector<eng::Ref<RedPoint>> _redPointList;
    bool _everRegistered = false;
    std::vector<RedPointPos> _walk;
};

}  // namespace game
