/*
 * Fills and closes the detail window of one sculpture. Init copies the snapshot, SetInformation
 * writes the texts from it, and SetIsMaxLevel finishes the experience bar and the next-level part.
 * The texts come from the copy, while the question whether the top level is reached goes to the
 * data handler. The sculpture page is hidden at the end of Init and shown again by OnClose, so the
 * two windows take turns on screen.
 */
#include "game/features/orders/collections/SnowSculptureIllustratedBookContentWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/BigNumber.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"

namespace game {

// Puts the plus sign in front of the number as BigNumber formats it; a profit of 0 gets the sign
// too.
std::string SnowSculptureIllustratedBookContentWindow::Profit(float profit) {
    return "+" + BigNumber(static_cast<double>(profit)).GetShowString();
}

void SnowSculptureIllustratedBookContentWindow::Init(const SnowSculptureDto& sculpture,
                                                     SnowSculptureIllustratedBookWindow* page) {
    // The copy has to be stored before SetInformation runs, because that method and SetIsMaxLevel
    // read the member, not the parameter.
    data = sculpture;
    parent = eng::Ref<SnowSculptureIllustratedBookWindow>(page);
    SetInformation();
    using Self = SnowSculptureIllustratedBookContentWindow;
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnClose));
    if (maskBtn) maskBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnClose));
    if (page) page->gameObject().SetActive(false);
}

// Each part is filled only if its widget and its config are present; a missing config leaves the
// picture, name or introduction as it was. A missing level row counts as a profit of 0.
void SnowSculptureIllustratedBookContentWindow::SetInformation() {
    if (snowSculptureIcon && data.sculptureConfig)
        CommonClassExtension::SetIllustratedBookImage(snowSculptureIcon.Get(), data.sculptureConfig->img);
    if (data.snowSculptureItemConfig) {
        if (titleNameTxt) titleNameTxt->SetText(LocalizationMgr::GetText(data.snowSculptureItemConfig->name));
        if (introduceTxt) introduceTxt->SetText(LocalizationMgr::GetText(data.snowSculptureItemConfig->desc));
    }
    if (levelTxt) levelTxt->SetText("Lv." + std::to_string(data.level));
    if (describeTxt)
        describeTxt->SetText(Profit(data.snowSculptureNowLevelConfig ? data.snowSculptureNowLevelConfig->profit : 0));
    SetIsMaxLevel();
}

void SnowSculptureIllustratedBookContentWindow::SetIsMaxLevel() {
    // Returns early at the top level, since there is no next requirement or next profit to show.
    if (SnowSculptureDataHandler::Instance().IsSnowSculptureMaxLevel(data.id)) {
        if (proTxt) proTxt->SetText("Max");
        if (pro) pro->fillAmount = 1;
        if (nextEarningsObj) nextEarningsObj->SetActive(false);
        return;
    }
    // With 30 experience and a requirement of 120 the text reads "30/120" and the bar is filled to
    // 0.25. Without a level row the requirement is 0, which the bar must not divide by.
    const int need = data.snowSculptureNowLevelConfig ? data.snowSculptureNowLevelConfig->upToNextLevelNeedExp : 0;
    if (proTxt) proTxt->SetText(std::to_string(data.nowExp) + "/" + std::to_string(need));
    // A requirement of 0 is a level with nothing left to gather: a full bar.
    if (pro) pro->fillAmount = need > 0 ? static_cast<float>(data.nowExp) / static_cast<float>(need) : 1.0f;
    if (nextEarningsObj) nextEarningsObj->SetActive(true);
    if (nextEarningsTxt)
        nextEarningsTxt->SetText(Profit(data.snowSculptureNextLevelConfig ? data.snowSculptureNextLevelConfig->profit : 0));
}

void SnowSculptureIllustratedBookContentWindow::OnClose() {
    // The page may be gone by now, so the reference is resolved again before the page is shown.
    if (SnowSculptureIllustratedBookWindow* page = parent.Get()) page->gameObject().SetActive(true);
    Close();
}

}  // namespace game
