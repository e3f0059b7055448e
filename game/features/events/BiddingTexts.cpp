/*
 * Fills the text and image widgets a bidding window hands over, skipping null ones, either from a
 * config row or from the signed contract in BiddingTaskDataHandler.
 */
#include "game/features/events/BiddingTexts.h"

#include <cstdio>

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/BiddingConfig.h"
#include "game/core/config/BiddingConfigMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/features/events/BiddingTaskDataHandler.h"

namespace game {

void BiddingTexts::SetShop(const BiddingConfig* row, eng::Text* name, eng::Text* desc, eng::Image* icon) {
    if (!row) return;
    auto& texts = LocalizationMgr::Instance();
    if (name) name->SetText(texts.GetTextStringInScript(row->name));
    if (desc) desc->SetText(texts.GetTextStringInScript(row->desc));
    if (icon) CommonClassExtension::SetBiddingIconImage(icon, row->img);
}

int BiddingTexts::SetSignedContract(eng::Text* name, eng::Text* desc, eng::Image* icon, eng::Text* gold) {
    auto& data = BiddingTaskDataHandler::Instance();
    const int id = data.GetCurBiddingId();
    // When the lookup yields no row, SetShop returns at once and the widgets keep their earlier
    // content, but the reward and id below are still delivered.
    SetShop(BiddingConfigMgr::Instance().GetBiddingConfigById(id), name, desc, icon);
    if (gold) gold->SetText(data.GetCurReward() ? data.GetCurReward()->num.GetShowString() : "0");
    return id;
}

std::string BiddingTexts::Hours(float duration) {
    // %g prints at most six significant digits, exponent included when needed, so 32 characters
    // are ample.
    char text[32];
    std::snprintf(text, sizeof text, "%g", static_cast<double>(duration));
    return text;
}

}  // namespace game
