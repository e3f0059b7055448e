/*
 * Offers to fill the praise rating for an ad. Init draws the bar and the description; a tap then
 * either ends the offer or goes through the ad flow. A refusal and both ad outcomes mark the guard
 * answered and end in Finish, which hands back to GetPraiseByAdMgr before closing.
 */
#include "game/features/events/boosts/AddStarByAdWindow.h"

#include "engine/ui/UiTweens.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/features/events/AdWindowFlow.h"
#include "game/features/events/GetPraiseByAdMgr.h"
#include "game/features/events/ParkEventServices.h"
#include "game/state/handlers/DailyCount.h"
#include "game/state/handlers/EveryDayStorageDataHandler.h"
#include "game/state/handlers/EveryDayStorageKey.h"
#include "game/state/rules/PraiseDataHandler.h"

namespace game {
namespace {

std::string WithLineBreaks(std::string text) {
    // The wording holds a backslash followed by n, two characters, which become one real line
    // break; the search resumes just after it.
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n", at + 1))
        text.replace(at, 2, "\n");
    return text;
}

std::string Decimal(float value) {
    std::string text = std::to_string(value);
    // std::to_string writes six decimals: 1.500000 becomes 1.5, while 2.000000 is cut to its
    // point, which the next line drops. The point stops the trimming, so 100 keeps its zeros.
    text.erase(text.find_last_not_of('0') + 1);
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

}  // namespace

void AddStarByAdWindow::Init() {
    const int stars = PraiseDataHandler::Instance().GetStar();
    if (eng::Image* bar = starProImage.Get()) {
        // With 2 stars the bar starts at 1/3 and fills in 1 * (3 - 1) = 2 seconds; with 3 it
        // starts at 2/3 and takes 1 second, so the speed stays the same.
        const float filled = static_cast<float>(stars - 1);
        bar->fillAmount = filled / static_cast<float>(FILL_ONT_STAR_NUM);
        eng::UiTweens::Fill(*bar, 1, FILL_ONT_STAR_SEC * (static_cast<float>(FILL_ONT_STAR_NUM) - filled))
            ->SetLink(bar->gameObject());
    }
    if (descText) {
        if (_descWording.empty()) _descWording = descText->text;
        descText->SetText(StrUtil::ReplacePlaceHolder(
            WithLineBreaks(_descWording), Decimal(PraiseDataHandler::Instance().GetMaxPraiseValueParkProfitPercent())));
    }
    ParkEventServices::Analytics("SatisfactionFillsUpAdButtonShow");
    _initDone = true;
}

void AddStarByAdWindow::AddEvent() {
    OnceButtons::Wire(*this, {{CloseButton, [this] { OnCloseClick(); }}, {EnterAdButton, [this] { OnWatchClick(); }}});
}

void AddStarByAdWindow::Start() {
    // An opener that already called Init must not get the tween and the analytics event twice.
    if (!_initDone) Init();
}

void AddStarByAdWindow::Finish() {
    GetPraiseByAdMgr::Instance().TryStartEvent();
    Close();
}

void AddStarByAdWindow::OnCloseClick() {
    if (!_guard.MayAct(*this)) return;
    _guard.Answer();
    Finish();
}

void AddStarByAdWindow::OnWatchClick() {
    if (!_guard.MayAct(*this)) return;
    LogUtil::Log("点击播放广告");
    ParkEventServices::Analytics("SatisfactionFillsUpAdButtonClick");
    AdWindowFlow::Watch<AddStarByAdWindow>(
        this, _guard, ParkEventAdPlacement::AddStar,
        [](AddStarByAdWindow& window) {
            window.Guard().Answer();
            PraiseDataHandler::Instance().WatchAdToAddPraiseValueComplete();
            const char* key = EveryDayStorageKey::addPraiseBubbleTodayTimes;
            // Raised before the save below, so that the save covers the new count.
            DailyCount::Set(key, DailyCount::Get(key, 0, 0) + 1);
            EveryDayStorageDataHandler::Instance().SaveLocalData();
            window.Finish();
        },
        [](AddStarByAdWindow& window) {
            window.Guard().Answer();
            AdWindowFlow::ShowAdFailToast();
            window.Finish();
        });
}

}  // namespace game
