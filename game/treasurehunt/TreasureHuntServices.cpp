#include "game/treasurehunt/TreasureHuntServices.h"

#include "engine/core/Singleton.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/LogUtil.h"

namespace game {
namespace {

// What answers before start-up has put the game's services in place: no ad is ever watched, nothing is reported or
// played, and every callback still arrives (on the main thread, never within the call) so that no run waits for
// ever; the first use leaves one error line.
class UnwiredTreasureHuntServices : public ITreasureHuntServices {
public:
    void WatchRewardAd(int, Action, Action fail) override { Later(std::move(fail)); }
    void OpenHuntWindow() override {}
    void UseHuntCardTimes() override {}
    void CompleteHuntTimes(int) override {}
    void HuntResult(int) override {}
    void HuntGoButtonShow() override {}
    void HuntGoButtonClicked() override {}
    void HuntReviveButtonShow() override {}
    void HuntReviveButtonClicked() override {}
    std::string GetSnowSculptureImg(int) override { return {}; }
    void ResetSnowSculptures() override {}
    void PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto&, ViewAwardType, eng::Transform*,
                                  Action complete) override {
        Later(std::move(complete));
    }
    void PlayFlyGainEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, int num, Action eachArrive,
                           Action firstArrive, Action complete) override {
        Later([num, eachArrive, firstArrive, complete] {
            for (int i = 0; i < num; ++i)
                if (eachArrive) eachArrive();
            if (num > 0 && firstArrive) firstArrive();
            if (complete) complete();
        });
    }
    void PlayAddMovesEffect(std::shared_ptr<eng::Sprite>, eng::Vector3, eng::Vector3, Action complete) override {
        Later(std::move(complete));
    }
    void PlayEndFlights(std::shared_ptr<eng::Sprite>, std::shared_ptr<eng::Sprite>) override {}
    void PlayBreathEffect(eng::Transform*) override {}

private:
    static void Later(Action action) {
        if (action) TimeMgr::HandleInMainThread(std::move(action));
    }
};

struct Installed {
    std::shared_ptr<ITreasureHuntServices> services;
};

}  // namespace

ITreasureHuntServices& TreasureHuntServices::Get() {
    Installed& installed = eng::SingletonInstance<Installed>();
    if (!installed.services) {
        LogUtil::LogErr("寻宝: the game's services are not wired; ads fail and effects do nothing");
        installed.services = std::make_shared<UnwiredTreasureHuntServices>();
    }
    return *installed.services;
}

void TreasureHuntServices::Install(std::shared_ptr<ITreasureHuntServices> services) {
    eng::SingletonInstance<Installed>().services = std::move(services);
}

}  // namespace game
