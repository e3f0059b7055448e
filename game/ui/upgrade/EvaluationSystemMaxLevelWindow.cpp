#include "game/ui/upgrade/EvaluationSystemMaxLevelWindow.h"

#include "game/core/util/CommonClassExtension.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {

void EvaluationSystemMaxLevelWindow::Start() {
    auto& rating = EvaluationSystemDataHandler::Intstance();
    // Without a loaded park (a template drawn on its own) there is no view to show.
    if (!_shown && rating.gamePlayStorageModel) Init(rating.GetEvaluationSystemDto());
}

void EvaluationSystemMaxLevelWindow::Init(const EvaluationSystemDto& dto) {
    _shown = true;
    CommonClassExtension::SetEvaluationSystemAsync(levelIcon.Get(), "No_" + std::to_string(dto.level));
    upgrade_ui::SetText(expNumTxt, std::to_string(dto.curMaxGuestNumInPark));
    upgrade_ui::SetText(coinNumTxt, dto.curProfitPerMinute.GetShowString() + "/min");
}

}  // namespace game
