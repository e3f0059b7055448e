/*
 * Lets the finger pull the strip and, on release, slides it back or asks the window to turn the
 * page. OnBeginDrag must come first, as it notes the resting position and press point the other
 * two measure from.
 */
#include "game/ui/help/RulePageItemParent.h"

#include <cmath>

#include "engine/ui/UiTweens.h"
#include "game/ui/help/RuleExplainWindow.h"

namespace game {

void RulePageItemParent::Init(RuleExplainWindow* window) {
    facade = window;
    m_This = dynamic_cast<eng::RectTransform*>(&transform());
}

void RulePageItemParent::KillSnapBack() {
    if (core) core->Kill();
    core.reset();
}

void RulePageItemParent::OnBeginDrag(eng::PointerEventData& data) {
    RuleExplainWindow* window = facade.Get();
    if (!window) return;
    // The snap-back and the page slide move the same strip, so either would fight the finger.
    KillSnapBack();
    if (auto tween = window->GetNowCore()) tween->Kill();
    // Taken from the page number, because a killed slide may have left the strip between pages.
    m_primaryPos = window->offset * static_cast<float>(window->GetCurrentNum());
    // Measured from where the finger went down, so the drag threshold takes nothing off the swipe.
    t_mouseBeginPos_X = data.pressPosition.x;
}

void RulePageItemParent::OnDrag(eng::PointerEventData& data) {
    if (eng::RectTransform* rect = Rect())
        rect->SetAnchoredPosition({m_primaryPos.x + kFollow * (data.position.x - t_mouseBeginPos_X), m_primaryPos.y});
}

void RulePageItemParent::OnEndDrag(eng::PointerEventData&) {
    RuleExplainWindow* window = facade.Get();
    eng::RectTransform* rect = Rect();
    if (!window || !rect) return;
    // Positive when the strip went left: from -754 to -900 gives 146.
    const float moved = m_primaryPos.x - rect->anchoredPosition().x;
    if (std::fabs(moved) < std::fabs(window->offset.x * kTurnFraction)) {
        core = eng::UiTweens::AnchorPos(*rect, m_primaryPos, kSnapSeconds);
        core->SetEase(eng::Ease::OutQuint);
        return;
    }
    offSet_X = moved;
    if (!window->GetMoveNumTryMove(moved > 0)) window->MovePagePos(window->GetCurrentNum());
}

}  // namespace game
