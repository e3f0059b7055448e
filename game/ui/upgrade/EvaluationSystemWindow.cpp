/*
 * Shows the current and next park rating, with the conditions and rewards of the next one, and
 * lets the player claim it or see what is lacking. Init fills the widgets from one view and keeps
 * a copy that the click handlers use later. A successful claim plays the effect, then opens a
 * window per new guest. A refused one groups the unmet rows and lends them to the mask, whose
 * callback brings them back.
 */
#include "game/ui/upgrade/EvaluationSystemWindow.h"

#include "engine/ui/RectTransform.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/effects/EffectMgr.h"
#include "game/state/handlers/EvaluationSystemDataHandler.h"
#include "game/ui/TopBar.h"
#include "game/ui/upgrade/UpgradeUi.h"
#include "game/ui/windows/UnlockNewGuestWindow.h"

namespace game {

// A view already given through Init is kept; the current one is fetched only when there is none.
void EvaluationSystemWindow::Start() {
    auto& rating = EvaluationSystemDataHandler::Intstance();
    // Without a loaded park (a template drawn on its own) there is no view to show.
    if (!data && rating.gamePlayStorageModel) Init(rating.GetEvaluationSystemDto());
}

void EvaluationSystemWindow::Init(const EvaluationSystemDto& dto) {
    data = dto;
    conditionsToDic.clear();
    upgrade_ui::SetText(perLevelTxt, LocalizationMgr::GetText(dto.curLevelName));
    upgrade_ui::SetText(perPeopleNumTxt, std::to_string(dto.curMaxGuestNumInPark));
    upgrade_ui::SetText(perEarningsTxt, dto.curProfitPerMinute.GetShowString() + "/min");
    CommonClassExtension::SetEvaluationSystemAsync(perLevelIcon.Get(), "No_" + std::to_string(dto.level));
    upgrade_ui::SetText(larLevelTxt, LocalizationMgr::GetText(dto.nextLevelName));
    CommonClassExtension::SetEvaluationSystemAsync(larLevelIcon.Get(), "No_" + std::to_string(dto.level + 1));
    // Exactly one of the two buttons is offered, depending on whether the handler allows the
    // upgrade at this moment.
    const bool canRise = EvaluationSystemDataHandler::Intstance().CanUpgradeEvaluationSystem().result;
    upgrade_ui::Show(canJoinBtn, canRise);
    upgrade_ui::Show(notJoinBtn, !canRise);

    // Everything is hidden first, because the steps below only switch on the rows and cells they
    // fill. Leftovers of a longer list would otherwise stay visible.
    for (auto& row : conditions)
        if (row) row->gameObject().SetActive(false);
    for (auto& cell : awards)
        if (cell) cell->gameObject().SetActive(false);
    // A view without conditions is treated as an empty list. The empty vector is a named local
    // because the reference below may point to it until the end of the method.
    const std::vector<EvaluationConditionDto> none;
    const auto& list = dto.nextLevelCondition ? *dto.nextLevelCondition : none;
    const size_t rewards = dto.nextLevelReward ? dto.nextLevelReward->size() : 0;
    LogUtil::Log(StrUtil::ReplacePlaceHolders("评选条件有{0}个   奖励种类有{1}个",
                                              {std::to_string(list.size()), std::to_string(rewards)}));
    ShowConditions(list);
    for (size_t i = 0; i < rewards; ++i) {
        if (i >= awards.size() || !awards[i]) {
            LogUtil::LogErr("rating window: no cell for reward " + std::to_string(i));
            continue;
        }
        awards[i]->Init((*dto.nextLevelReward)[i]);
    }
    if (eng::Button* b = canJoinBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &EvaluationSystemWindow::OnCanJoin));
    if (eng::Button* b = notJoinBtn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &EvaluationSystemWindow::OnNotJoin));
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PreLoadEffectSoundAudioClipByName(EffectSoundEnum::EvaluationUpgrade, nullptr);
}

// The background's height follows the number of conditions, including those for which no row
// exists.
void EvaluationSystemWindow::ShowConditions(const std::vector<EvaluationConditionDto>& list) {
    if (auto* bg = conditionsBg.Get()) {
        auto& rect = static_cast<eng::RectTransform&>(bg->transform());
        rect.SetSizeDelta({rect.sizeDelta().x, ConditionSizeY * static_cast<float>(list.size())});
    }
    for (size_t j = 0; j < lines.size(); ++j)
        if (lines[j]) lines[j]->gameObject().SetActive(j + 1 < list.size());
    for (size_t i = 0; i < list.size(); ++i) {
        // A missing row is logged and skipped, so the conditions after it are still shown.
        if (i >= conditions.size() || !conditions[i]) {
            LogUtil::LogErr("rating window: no row for condition " + std::to_string(i));
            continue;
        }
        conditions[i]->Init(list[i]);
        conditionsToDic[static_cast<int>(i)] = conditions[i].Get();
    }
}

// Needs no window object, so it can run from the effect's callback after this window has closed.
// Each guest gets its own request, and the pointer is checked when that request completes.
void EvaluationSystemWindow::OpenNewGuestWindows(std::vector<int> guests) {
    if (!WindowMgr::instance) return;
    for (int guest : guests)
        WindowMgr::instance->ShowAsync<UnlockNewGuestWindow>(WindowPrefabKeyEnum::unlockNewGuestWindow,
                                                             [guest](UnlockNewGuestWindow* window) {
                                                                 if (window) window->Init(guest);
                                                             });
}

void EvaluationSystemWindow::OnCanJoin() {
    if (_acted || IsClosing() || !data) return;
    // Set before the attempt, so a second click cannot claim twice. It is not reset on failure, as
    // the window closes in both cases.
    _acted = true;
    if (!EvaluationSystemDataHandler::Intstance().TryUpgradeLevelOfEvaluationSystem().result) {
        upgrade_ui::ToastText("升级失败");
        Close();
        return;
    }
    if (TopBar* bar = TopBar::instance) bar->SetEvaluationLevel(true);
    // The guests come from the copy taken in Init, which still describes the level just claimed,
    // and go into the callback by value.
    std::vector<int> guests;
    if (data->nextLevelReward)
        for (const EvaluationSystemReward& reward : *data->nextLevelReward)
            if (reward.rewardEnum == EvaluationRewardEnum::NewGuest) guests.push_back(reward.value);
    // Without an effect manager the guest windows open at once, so the player sees the new guests
    // either way.
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayEvaluationSystemUpgradeEffect(
            data->level + 1, data->nextLevelName,
            EffectCallback::Static("ratingGuests", [guests] { OpenNewGuestWindows(guests); }));
    else
        OpenNewGuestWindows(guests);
    Close();
}

// Splits the rows into runs of neighbouring unmet ones. Unmet, unmet, met, unmet gives two groups
// with the keys 0, 1 and 3. The keys count met rows too, because the mask works out a frame's
// height on screen from them.
std::vector<EvaluationSystemCanNotUpgradeMask::Group> EvaluationSystemWindow::UnmetGroups(
    const std::vector<EvaluationSystemCondition*>& rows) {
    std::vector<EvaluationSystemCanNotUpgradeMask::Group> groups;
    bool open = false;
    int number = 0;
    for (EvaluationSystemCondition* row : rows) {
        // Rows without data take no number, so the numbering stays gapless over the filled rows.
        if (!row || !row->GetData()) continue;
        const EvaluationConditionDto& dto = *row->GetData();
        if (dto.nowValue < dto.needValue) {
            if (!open) groups.emplace_back();
            groups.back()[number] = row;
            open = true;
        } else {
            // A met row ends the run, and the next unmet one starts a new group.
            open = false;
        }
        ++number;
    }
    return groups;
}

void EvaluationSystemWindow::OnNotJoin() {
    EvaluationSystemCanNotUpgradeMask* mask = canNotUpgradeMask.Get();
    // While the mask is active the rows may still sit in its frames, so further clicks are ignored
    // until it has hidden itself.
    if (IsClosing() || !mask || mask->gameObject().activeSelf()) return;
    std::vector<EvaluationSystemCondition*> rows;
    // Hidden rows may still hold data from an earlier view, so only active ones are passed on.
    for (auto& row : conditions)
        if (row && row->gameObject().activeSelf()) rows.push_back(row.Get());
    eng::Ref<EvaluationSystemWindow> self(this);
    mask->SetNotCanUpgradeCauseMessage(UnmetGroups(rows), [self] {
        if (EvaluationSystemWindow* w = self.Get()) w->MoveRowsBack();
    });
}

// Must run before the mask hides its frames, or the rows would vanish along with them. It goes
// over all rows, so nobody has to remember which ones were lifted.
void EvaluationSystemWindow::MoveRowsBack() {
    eng::Transform* parent = conditionsParent.Get();
    if (!parent) return;
    for (auto& row : conditions)
        if (row) row->transform().SetParent(parent, true);
}

}  // namespace game
