/*
 * Shows one condition and keeps a copy of its data, which the rating window reads back through
 * GetData to find the unmet rows.
 */
#include "game/ui/upgrade/EvaluationSystemCondition.h"

#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

// The enum's number is the index, so the table must keep the enum's order: 2 gives "HotSell". Zero
// and numbers outside the table give an empty name. The bound 9 is the table's length and has to
// grow with it.
std::string EvaluationSystemCondition::KindName(EvaluationConditionEnum kind) {
    static const char* const names[] = {"", "Exp", "HotSell", "SchoolBus", "TreasureHunt", "Airplane", "Mascot", "Order", "Ad"};
    const int i = static_cast<int>(kind);
    return i > 0 && i < 9 ? names[i] : "";
}

void EvaluationSystemCondition::Init(const EvaluationConditionDto& dto) {
    data = dto;
    gameObject().SetActive(true);
    CommonClassExtension::SetEvaluationSystemAsync(conditionIcon.Get(), KindName(dto.conditionEnum));
    std::string title =
        LocalizationMgr::GetText("UI_EvaluationSystem_Condition" + std::to_string(static_cast<int>(dto.conditionEnum)));
    const std::string now = std::to_string(dto.nowValue);
    const std::string need = std::to_string(dto.needValue);
    std::string count;
    // At 3 of 5 only the "3" is coloured; at 5 of 5 the whole count and the title are, since
    // reaching the need counts as met.
    if (dto.nowValue < dto.needValue) {
        count = "<color=" + dissatisfyNeedValueColorStr + ">" + now + "</color>/" + need;
    } else {
        count = "<color=" + completeColorStr + ">" + now + "/" + need + "</color>";
        title = "<color=" + completeColorStr + ">" + title + "</color>";
    }
    upgrade_ui::SetText(conditionTitleTxt, title);
    upgrade_ui::SetText(conditionCountTxt, count);
    upgrade_ui::Show(completeTarget, dto.isFinished);
}

}  // namespace game
