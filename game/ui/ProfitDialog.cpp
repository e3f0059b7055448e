/*
 * Fills the popup's texts from the current praise, ad and total profit rates and animates its
 * panel open and shut. Awake keeps the text templates, Init then fills them, starts the opening
 * tween and subscribes to praise changes, and each change runs UpdateShow again. Awake has to come
 * before Init, because the first fill overwrites the placeholders.
 */
#include "game/ui/ProfitDialog.h"

#include <cmath>
#include <cstdio>

#include "engine/core/GameObject.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/state/rules/ParkProfitCalculateHelper.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/state/rules/ResidentAdDataHandler.h"

namespace game {
namespace {

std::string Whole(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.0f", static_cast<double>(value));
    return buf;
}

// Replaces the first {0} only; a template without one comes back unchanged. "+{0}%" with "150"
// gives "+150%".
std::string Replaced(std::string templ, const std::string& value) {
    const auto at = templ.find("{0}");
    if (at != std::string::npos) templ.replace(at, 3, value);
    return templ;
}

}  // namespace

std::string ProfitDialog::GeneralFloat(float value) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.7g", static_cast<double>(value));
    return buf;
}

void ProfitDialog::Awake() {
    SceneInstance<ProfitDialog>::Awake();
    if (praiseProfitValueText) praiseTemplate_ = praiseProfitValueText->text;
    if (residentAdProfitText) residentTemplate_ = residentAdProfitText->text;
    if (totalProfitValueText) totalTemplate_ = totalProfitValueText->text;
}

void ProfitDialog::Init() {
    // The arguments are ignored: UpdateShow reads the current values itself, so zeros do for the
    // first fill.
    UpdateShow(0, 0);
    if (bottomImgObj) {
        tw = eng::Tweens::Scale(*bottomImgObj, eng::Vector3::one(), kScaleTime);
        // The callback goes through a Ref, so it does nothing when the dialog is gone before the
        // tween ends.
        tw->SetEase(eng::Ease::OutBack).OnComplete([self = eng::Ref<ProfitDialog>(this)] {
            if (ProfitDialog* d = self.Get()) d->TryKillTw();
        });
    }
    if (closeMaskButton)
        closeMaskButton->onClick.AddListener(eng::Delegate<>::Method(this, &ProfitDialog::OnCloseMaskButton));
    EventMgr::Instance().praiseChange.AddListener(eng::Delegate<float, float>::Method(this, &ProfitDialog::UpdateShow));
}

void ProfitDialog::OnDestroy() {
    EventMgr::Instance().praiseChange.RemoveListener(
        eng::Delegate<float, float>::Method(this, &ProfitDialog::UpdateShow));
    SceneInstance<ProfitDialog>::OnDestroy();
}

void ProfitDialog::Fill(eng::Text* text, const std::string& templ, const std::string& value) {
    if (text) text->SetText(Replaced(templ, value));
}

void ProfitDialog::UpdateShow(float, float) {
    auto& praise = PraiseDataHandler::Instance();
    // nearbyint rounds halves to even in the default rounding mode: 2.5 shows as 2 and 3.5 as 4.
    if (praiseProfitNameText)
        praiseProfitNameText->ReplaceSetText({std::to_string(static_cast<int>(std::nearbyint(praise.GetPraiseValue())))});
    // The rates are factors and the texts show percent: 1.5 becomes "150". Whole drops any
    // fraction, while GeneralFloat below keeps it, as in "112.5".
    Fill(praiseProfitValueText.Get(), praiseTemplate_, Whole(praise.GetCurPraiseValueParkProfitTimes() * 100));
    Fill(residentAdProfitText.Get(), residentTemplate_, GeneralFloat(ResidentAdDataHandler::Instance().GetProfitTimes() * 100));
    Fill(totalProfitValueText.Get(), totalTemplate_, GeneralFloat(ParkProfitCalculateHelper::GetCurProfitRate() * 100));
    const eng::Color* color = nullptr;
    switch (praise.GetStar()) {
        case 3: color = &highProfitColor; break;
        case 2: color = &middleProfitColor; break;
        case 1: color = &lowProfitColor; break;
        // With any other star count the texts are already updated, but the arrow and colours stay
        // as they were.
        default: return;
    }
    if (arrowImg) arrowImg->gameObject().SetActive(praise.GetStar() == 3);
    if (praiseProfitValueText) praiseProfitValueText->color = *color;
    if (totalProfitValueText) totalProfitValueText->color = *color;
}

void ProfitDialog::TryKillTw() {
    if (tw) tw->Kill();
    tw = nullptr;
}

void ProfitDialog::OnCloseMaskButton() {
    // A tap during the opening must end that tween first, or two tweens would drive the same
    // scale.
    TryKillTw();
    if (!bottomImgObj) {
        eng::Object::Destroy(&gameObject());
        return;
    }
    // This tween isn't kept in tw, so TryKillTw can't stop it before its end destroys the dialog.
    eng::Tweens::Scale(*bottomImgObj, eng::Vector3::zero(), kScaleTime)
        ->SetEase(eng::Ease::InBack)
        .OnComplete([self = eng::Ref<ProfitDialog>(this)] {
            if (ProfitDialog* d = self.Get()) eng::Object::Destroy(&d->gameObject());
        });
}

}  // namespace game
