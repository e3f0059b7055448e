/*
 * Gives the publicity event its daily counters and its guest draw. The counters live in a
 * BubbleEventDay set up with this event's storage keys and stages, while the draw is held only in
 * _guestNum: GetRandomGuestNumThisLevel has to run first, then AppearGuest uses the number up.
 */
#include "game/features/events/PublicityBubbleDataHandler.h"

#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "game/core/config/PublicityBubbleConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/BubbleStages.h"
#include "game/features/events/IBubbleEventServices.h"
#include "game/state/handlers/EveryDayStorageKey.h"

namespace game {

PublicityBubbleDataHandler& PublicityBubbleDataHandler::Instance() {
    return eng::SingletonInstance<PublicityBubbleDataHandler>();
}

PublicityBubbleDataHandler::PublicityBubbleDataHandler()
    : day_({EveryDayStorageKey::theBubbleNumOfPublicityToday, EveryDayStorageKey::theLevelOfPublicityToday,
            EveryDayStorageKey::theTimesOfPublicityThisLevel, "获取宣传气泡配置失败", "宣传气泡未集齐，不能开始事件",
            "宣传气泡阶段配置获取失败，level={0}"},
           [](std::vector<BubbleEventDay::Stage>& stages) {
               // Passed as a function, so BubbleEventDay can fill its stages without knowing the
               // publicity config.
               ToBubbleStages(PublicityBubbleConfigMgr::Instance().GetAllPublicityBubbleConfigs(), stages);
           }) {}

PublicityBubbleDto PublicityBubbleDataHandler::GetPublicityBubbleDto() const {
    PublicityBubbleDto dto;
    dto.level = GetTheLevelOfPublicityToday();
    dto.curLevelConfig = PublicityBubbleConfigMgr::Instance().GetPublicityBubbleConfigByLevel(dto.level);
    // The result is still returned, with a null row, so users of curLevelConfig have to test it as
    // GetRandomGuestNumThisLevel does.
    if (!dto.curLevelConfig) LogUtil::LogWarn("配置获取失败");
    dto.bubbleNum = GetTheBubbleNumOfPublicityToday();
    dto.theTimesOfPublicityThisLevel = GetTheTimesOfPublicityThisLevel();
    return dto;
}

int PublicityBubbleDataHandler::GetRandomGuestNumThisLevel() {
    const PublicityBubbleConfig* row = GetPublicityBubbleDto().curLevelConfig;
    if (!row || row->appearGuestRange.size() < 2) {
        LogUtil::LogErr("配置获取失败");
        return 0;
    }
    // The + 1 lets the upper limit itself be drawn, as Range leaves out its end: a row of {3, 5}
    // gives 3, 4 or 5.
    _guestNum = eng::Random::Range(row->appearGuestRange[0], row->appearGuestRange[1] + 1);
    return _guestNum;
}

void PublicityBubbleDataHandler::AppearGuest() {
    IBubbleEventServices& services = BubbleEventServices::Get();
    eng::Vector3 spawn;
    if (services.FirstSpawnPoint(spawn)) services.FocusByPos(spawn, IBubbleEventServices::FocusLevel10);
    if (_guestNum > 0) services.GenGuestByPublicity(_guestNum);
    // The draw is spent: a second call brings no guests until a new number is drawn.
    _guestNum = 0;
}

}  // namespace game
