/*
 * Fills one reward cell, either with a guest's head icon and a fixed label or with the coin
 * picture and an amount.
 */
#include "game/ui/upgrade/EvaluationSystemAward.h"

#include "engine/ui/RectTransform.h"
#include "game/core/config/GuestConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void EvaluationSystemAward::Init(const EvaluationSystemReward& reward) {
    // Leaves before the cell is activated, so a cell that the window has hidden beforehand stays
    // hidden for an empty reward.
    if (reward.rewardEnum == EvaluationRewardEnum::None) return;
    gameObject().SetActive(true);
    if (reward.rewardEnum == EvaluationRewardEnum::NewGuest) {
        if (eng::Image* image = icon.Get())
            if (auto* rect = dynamic_cast<eng::RectTransform*>(&image->transform())) rect->SetSizeDelta({78, 78});
        // Here the value is a guest id, not an amount. An unknown id is logged and the label is
        // still set.
        if (const GuestConfig* guest = GuestConfigMgr::Instance().GetGuestConfigById(reward.value))
            CommonClassExtension::SetCongratulateGainPraiseHeadIcon(icon.Get(), guest->skin);
        else
            LogUtil::LogErr("rating window: no guest kind " + std::to_string(reward.value));
        upgrade_ui::SetText(numTxt, LocalizationMgr::GetText("UI_EvaluationSystem_NewGuest"));
        return;
    }
    // Reward kinds other than None and NewGuest end up here and are shown as coins.
    CommonClassExtension::SetEvaluationSystemAsync(icon.Get(), "Coin");
    upgrade_ui::SetText(numTxt, std::to_string(reward.value));
}

}  // namespace game
