/*
 * Keeps the one implementation of camera, effects, ads and loading that the materials and orders
 * reach through Get. Start-up passes the real one to Set; if Get comes first, it installs a
 * stand-by that lets callers carry on without a null check.
 */
#include "game/features/orders/OrdersServices.h"

#include "engine/core/Singleton.h"
#include "game/core/util/LogUtil.h"

namespace game {

namespace {

// What answers before start-up has put the game's services in place: nothing moves or plays, every completion
// runs at once (so no caller waits for ever), no ad is ever watched, and the first use leaves one error line.
class UnwiredOrdersServices : public IOrdersServices {
public:
    void FocusByPos(eng::Vector3, int, Action complete) override { Run(complete); }
    void FocusForMaterialGatherEntrance(eng::Vector3, int, Action complete) override { Run(complete); }
    void ResumeCamera() override {}
    void LockFullScreen(float) override {}
    void UnlockFullScreen() override {}
    void PlayMaterialBuildEffect(eng::Vector3, MaterialZoneIdEnum, IZoneUnlockEffect*, Action complete) override {
        Run(complete);
    }
    void PlayCommonBuildEffect(eng::Vector3, IZoneUnlockEffect*, Action complete) override { Run(complete); }
    void PlayFlyObjEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, float, Action complete) override {
        Run(complete);
    }
    void PlayFishJump(eng::Vector3, eng::Transform*, int, Action complete) override { Run(complete); }
    void PlayFlyCoinToCoinUIEffect(eng::Vector3, Action complete) override { Run(complete); }
    void PlayFlyManyCoinEffect(Action complete) override { Run(complete); }
    // The fail action runs instead of the reward action, so nothing is granted for an ad that was
    // not shown.
    void WatchRewardAd(int, Action, Action fail) override { Run(fail); }
    void Analytics(OrdersAnalyticsEnum) override {}
    void LoadGatherMaterialPrefab(const std::string&, ObjDone) override {}
    void LoadNotUnlockPrefab(const std::string&, ObjDone) override {}
    void CreateOnePostman(eng::Vector3, ObjDone) override {}
    // The path holds just the starting point, so a caller finds one position in it rather than an
    // empty list.
    std::vector<eng::Vector3> FindCourierPath(eng::Vector3 from) override { return {from}; }

private:
    static void Run(const Action& action) {
        // An empty Action is skipped, so callers with nothing to do afterwards may pass one.
        if (action) action();
    }
};

struct Holder {
    std::shared_ptr<IOrdersServices> services;
};

Holder& Held() { return eng::SingletonInstance<Holder>(); }

}  // namespace

// The reference stays valid only while the holder or another owner keeps the object; fetch it anew
// rather than storing it across a Set.
IOrdersServices& OrdersServices::Get() {
    Holder& holder = Held();
    if (!holder.services) {
        LogUtil::LogErr("orders: the park's services are not wired; camera, effects and ads do nothing");
        // Storing the stand-by is what limits the error to one line, as later calls find the
        // holder filled.
        holder.services = std::make_shared<UnwiredOrdersServices>();
    }
    return *holder.services;
}

// Replaces the stand-by too if it is already in place. Setting null empties the holder, so the
// next Get logs and installs the stand-by again.
void OrdersServices::Set(std::shared_ptr<IOrdersServices> services) { Held().services = std::move(services); }

}  // namespace game
