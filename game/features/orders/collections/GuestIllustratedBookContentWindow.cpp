/*
 * Shows one guest kind's detail from a copy of its record, over the guest page that Init hides and
 * OnExit shows again. SetTxt fills the view in parts, and their order matters because the
 * experience and profit steps write to the same bar and text. The numbers come from the copied
 * record, but whether the kind is at its top level is asked of GuestDataHandler.
 */
#include "game/features/orders/collections/GuestIllustratedBookContentWindow.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/features/orders/collections/GuestIllustratedBookWindow.h"
#include "game/state/handlers/GuestDataHandler.h"

namespace game {

namespace {

// Lets the callers skip the null check for a text that is not bound in the view.
void Set(const eng::Ref<eng::Text>& text, const std::string& value) {
    if (text) text->SetText(value);
}

}  // namespace

// 0.07 gives 700 after rounding, then 7, printed as "7.00" and cut to "7".
std::string GuestIllustratedBookContentWindow::Hundredfold(float share) {
    // Two decimals at most, then the zeros at the end dropped: a share read from a table is not exact in binary.
    const double percent = std::round(static_cast<double>(share) * 10000.0) / 100.0;
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.2f", percent);
    std::string text(buffer);
    while (!text.empty() && text.back() == '0') text.pop_back();
    // The point ends the loop above, so the zeros before it survive: "100.00" becomes "100." and
    // then "100", not "1".
    if (!text.empty() && text.back() == '.') text.pop_back();
    // A tiny negative share such as -0.00001 rounds to minus zero and prints as "-0.00", which
    // would be cut to "-0".
    return text == "-0" ? "0" : text;
}

void GuestIllustratedBookContentWindow::Init(const GuestInfoDto& data, GuestIllustratedBookWindow* page) {
    guestData = data;
    facade = eng::Ref<GuestIllustratedBookWindow>(page);
    using Self = GuestIllustratedBookContentWindow;
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnExit));
    if (maskBtn) maskBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnExit));
    SetTxt();
    if (page) page->gameObject().SetActive(false);
}

void GuestIllustratedBookContentWindow::SetTxt() {
    if (guestData.guestConfig) {
        Set(nameTxt, LocalizationMgr::GetText(guestData.guestConfig->guestName));
        Set(introduceTxt, LocalizationMgr::GetText(guestData.guestConfig->introduce));
        if (icon) CommonClassExtension::SetCongratulateGainPraiseHeadIcon(icon.Get(), guestData.guestConfig->skin);
    }
    SetProperties();
    Set(levelTxt, "Lv." + std::to_string(guestData.level));
    SetExp();
    SetFeature();
    // Has to follow SetExp: at the top level it replaces the "exp/need" text with "Max" and fills
    // the bar, which SetExp would otherwise overwrite.
    SetProfit();
}

void GuestIllustratedBookContentWindow::SetProperties() {
    static const std::vector<std::string> kNone;
    const auto& property = guestData.guestConfig ? guestData.guestConfig->propertyDesc : kNone;
    // The list is read by position: 0 is the age, 1 the stature, 2 the text key of the trait. A
    // short list gives empty strings instead of a read past its end.
    auto at = [&property](size_t i) { return i < property.size() ? property[i] : std::string(); };
    Set(statureTxt, at(1) + "cm");
    Set(ageTxt, at(0));
    // Checked by size here, so that a missing entry is not looked up as an empty text key.
    Set(standardTxt, property.size() > 2 ? LocalizationMgr::GetText(property[2]) : std::string());
}

void GuestIllustratedBookContentWindow::SetExp() {
    const int need = guestData.upToNextLevelNeedExp;
    // With exp 30 and 120 needed the text is "30/120" and the bar stands at 0.25.
    Set(proTxt, std::to_string(guestData.exp) + "/" + std::to_string(need));
    // The top level of a kind needs nothing more: a full bar rather than a division by 0.
    if (pro) pro->fillAmount = need > 0 ? static_cast<float>(guestData.exp) / static_cast<float>(need) : 1.0f;
}

void GuestIllustratedBookContentWindow::SetFeature() {
    if (!guestData.guestConfig) return;
    Set(featureTitleTxt, LocalizationMgr::GetText(guestData.guestConfig->attributeLabel));
    // The attribute is a share and goes into the description as a percentage number without a
    // sign: 0.05 is passed as "5".
    Set(featureTxt,
        LocalizationMgr::GetText(guestData.guestConfig->attributeDesc, {Hundredfold(guestData.attributeValue)}));
}

void GuestIllustratedBookContentWindow::SetProfit() {
    Set(curEarningsNumTxt, Hundredfold(guestData.nowProfit) + "%");
    // Without a config the level check is made with id 0.
    const int id = guestData.guestConfig ? guestData.guestConfig->id : 0;
    if (GuestDataHandler::Instance().IsGuestMaxLevel(id)) {
        if (nextEarningsObj) nextEarningsObj->SetActive(false);
        Set(proTxt, "Max");
        if (pro) pro->fillAmount = 1;
        return;
    }
    // Switched on explicitly, as the branch above may have hidden it on an earlier fill.
    if (nextEarningsObj) nextEarningsObj->SetActive(true);
    Set(nextEarningsNumTxt, Hundredfold(guestData.nextLevelProfit) + "%");
}

void GuestIllustratedBookContentWindow::OnExit() {
    // The page is shown before this window closes; if it has gone in the meantime, only the close
    // happens.
    if (GuestIllustratedBookWindow* page = facade.Get()) page->gameObject().SetActive(true);
    Close();
}

}  // namespace game
