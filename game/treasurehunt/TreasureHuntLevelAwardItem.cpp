/*
 * Fills one row from a clearance reward: the level number goes into a placeholder text and the
 * reward kind becomes a fixed name, while the icon is left untouched.
 */
#include "game/treasurehunt/TreasureHuntLevelAwardItem.h"

#include <string>

#include "game/core/util/StrUtil.h"

namespace game {

const char* TreasureHuntLevelAwardItem::RewardTypeName(TreasureHuntClearanceRewardTypeEnum type) {
    switch (type) {
        case TreasureHuntClearanceRewardTypeEnum::Coin:
            return "Coin";
        case TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture:
            return "HighStarSnowSculpture";
        case TreasureHuntClearanceRewardTypeEnum::FunctionCard:
            return "FunctionCard";
        case TreasureHuntClearanceRewardTypeEnum::None:
            break;
    }
    // Reached by None and by a value outside the enum alike, so the caller gets a usable string
    // and not null.
    return "None";
}

void TreasureHuntLevelAwardItem::Init(const TreasureHuntClearanceRewardDto& data) {
    if (eng::Text* level = levelNumTxt.Get())
        level->SetText(StrUtil::ReplacePlaceHolder("第{0}关", std::to_string(data.levelId)));
    if (eng::Text* name = awardNameTxt.Get()) name->SetText(RewardTypeName(data.rewardType));
}

}  // namespace game
