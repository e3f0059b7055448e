/*
 * Ties a shared day counter to the airplane event by giving it this event's storage keys, log
 * texts and stage source, then assembles its values into one record for display.
 */
#include "game/features/events/AirplaneBubbleDataHandler.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AirplaneBubbleConfigMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/features/events/BubbleStages.h"
#include "game/state/handlers/EveryDayStorageKey.h"

namespace game {

AirplaneBubbleDataHandler& AirplaneBubbleDataHandler::Instance() {
    return eng::SingletonInstance<AirplaneBubbleDataHandler>();
}

// The braced entries are matched by position: three storage keys, then three log texts. The stages
// come from a function that fills a list, so the day object needs no knowledge of the airplane
// table.
AirplaneBubbleDataHandler::AirplaneBubbleDataHandler()
    : day_({EveryDayStorageKey::theBubbleNumOfAirplaneToday, EveryDayStorageKey::theLevelOfAirplaneToday,
            EveryDayStorageKey::theTimesOfAirplaneThisLevel, "获取圣诞气泡配置失败", "圣诞气泡未集齐，不能开始事件",
            "飞机气泡阶段配置获取失败，level={0}"},
           [](std::vector<BubbleEventDay::Stage>& stages) {
               ToBubbleStages(AirplaneBubbleConfigMgr::Instance().GetAllAirplaneBubbleConfigs(), stages);
           }) {}

AirplaneBubbleDto AirplaneBubbleDataHandler::GetAirplaneBubbleDto() const {
    AirplaneBubbleDto dto;
    dto.level = GetTheLevelOfAirplaneToday();
    dto.curLevelConfig = AirplaneBubbleConfigMgr::Instance().GetAirplaneBubbleConfigByLevel(dto.level);
    // A level without a row only logs; the record is still returned with a null curLevelConfig, so
    // readers must test it.
    if (!dto.curLevelConfig) LogUtil::LogWarn("配置获取失败");
    dto.bubbleNum = GetTheBubbleNumOfAirplaneToday();
    dto.theTimesOfAirplaneThisLevel = GetTheTimesOfAirplaneThisLevel();
    return dto;
}

}  // namespace game
