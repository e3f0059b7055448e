/*
 * Switches between a marked and an unmarked look and reports a tap to the window by page number.
 * The dot does not mark itself: MovePagePos clears all dots, then marks the one of the new page.
 */
#include "game/ui/help/RuleLocationTick.h"

#include "game/ui/help/RuleExplainWindow.h"

namespace game {

void RuleLocationTick::Init(int num, RuleExplainWindow* window) {
    btnNum = num;
    facade = window;
    // Each dot starts unmarked; the window marks the first one after building them all.
    SetBtnUnTickState();
    if (eng::Button* b = unTickBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &RuleLocationTick::OnUnTick));
}

void RuleLocationTick::SetBtnTickState() {
    if (auto* tick = tickBtn.Get()) tick->SetActive(true);
    if (auto* untick = unTickBtn.Get()) untick->gameObject().SetActive(false);
}

void RuleLocationTick::SetBtnUnTickState() {
    if (auto* tick = tickBtn.Get()) tick->SetActive(false);
    if (auto* untick = unTickBtn.Get()) untick->gameObject().SetActive(true);
}

void RuleLocationTick::OnUnTick() {
    if (RuleExplainWindow* window = facade.Get()) window->MovePagePos(btnNum);
}

}  // namespace game
