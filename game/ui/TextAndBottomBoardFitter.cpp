/*
 * Fits a text's height to its content, then sizes the board around it; without either rectangle
 * nothing changes.
 */
#include "game/ui/TextAndBottomBoardFitter.h"

#include <algorithm>

#include "engine/ui/RectTransform.h"

namespace game {

void TextAndBottomBoardFitter::Fit() {
    auto* board = dynamic_cast<eng::RectTransform*>(&transform());
    eng::RectTransform* textRect = text ? text->rectTransform() : nullptr;
    if (!board || !textRect) return;
    const float preferred = text->preferredHeight();
    textRect->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, preferred);
    const float width = textRect->rect().width;
    board->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Horizontal, width + paddingX);
    // The minimum applies before the padding: preferred 40, minimum 60 and padding 20 give a
    // height of 80.
    board->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical, std::max(preferred, minHeight) + paddingY);
}

}  // namespace game
