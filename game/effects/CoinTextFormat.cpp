/*
 * Builds the text from the amount's show string and an optional rich-text tag.
 */
#include "game/effects/CoinTextFormat.h"

#include "game/core/config/ConfigText.h"

namespace game {

std::string CoinTextFormat::Text(const BigNumber& amount, float multiple, const std::string& tagSize) {
    std::string text = "+" + amount.GetShowString();
    // The test is strict, so a multiple of exactly 1.5 gets no tag.
    if (multiple > 1.5f)
        text += "<color=#80f66c><size=" + tagSize + ">\u00d7" + ConfigText::ShortestText(multiple) + "</size></color>";
    return text;
}

}  // namespace game
