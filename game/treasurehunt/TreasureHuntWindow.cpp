/*
 * Drives a treasure hunt from its entry animation through its levels to the results. Init reads
 * rewards and level configs, and RunEntry leads into SetNextLevel, which deals a board to the
 * plate. A passed level goes through PassLevel, a reward effect and OnPassEffectEnd, which starts
 * the next level or ends the run. A loss, a cash-out or a level that cannot start takes its own
 * path, and EndRun grants the awards and opens the overview. The flags isGameOver and runEnded_
 * keep late callbacks from continuing a finished run.
 */
#include "game/treasurehunt/TreasureHuntWindow.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/treasurehunt/TreasureHuntTween.h"
#include "engine/ui/RectTransform.h"
#include "game/core/config/GameConfig.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/PathConfig.h"
#include "game/core/config/TreasureHuntConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/core/windows/WindowPrefabKeyEnum.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/treasurehunt/TreasureHuntAwardList.h"
#include "game/treasurehunt/TreasureHuntBoardLayout.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/treasurehunt/TreasureHuntGameOverWindow.h"
#include "game/treasurehunt/TreasureHuntLoseWindow.h"
#include "game/treasurehunt/TreasureHuntPlate.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntSkeleton.h"
#include "game/treasurehunt/TreasureHuntViewAllGetAwardWindow.h"

namespace game {
namespace {

// Result values continue the ranges of GetCurLevelEnum: 0 to 4 for a loss on levels 1 to 5, 5 to 9
// for a cash-out there, then 10 for a full clear and 11 for anything else.
constexpr int HuntStageWin = 10;
constexpr int HuntResultNone = 11;

void SetShown(const eng::Ref<eng::Transform>& t, bool isView) {
    if (eng::Transform* transform = t.Get()) transform->gameObject().SetActive(isView);
}

}  // namespace

void TreasureHuntWindow::Init() {
    if (TreasureHuntPlate* plate = gamePlate.Get()) plate->Init(this);
    if (TreasureHuntAwardList* list = awardList.Get()) list->Init(this);
    // The rewards come first because ReadLevels limits the level count by their number.
    awardData = TreasureHuntDataHandler::Instance().GenerateClearanceRewardList();
    ReadLevels();
    maxStepText_.text = maxStepTxt;
    SetGainBtnView(false);
    RunEntry();
    if (eng::Button* gain = gainBtn.Get()) gain->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntWindow::OnGainAward));
    BindDeveloperAids();
    EventMgr::Instance().treasureHuntStartOrEnd.Invoke(true);
}

// Levels 1..k by id, k = min(records, clearance rewards); records beyond are left out with one error line.
void TreasureHuntWindow::ReadLevels() {
    _configs.clear();
    const auto* all = TreasureHuntConfigMgr::Instance().GetAllTreasureHuntLevelConfigs();
    int records = all ? static_cast<int>(all->size()) : 0;
    int levels = std::min(records, static_cast<int>(awardData.size()));
    if (records > levels) LogUtil::LogErr("寻宝关卡配置多于" + std::to_string(levels) + "关,多出的关卡不玩");
    for (int id = 1; id <= levels; ++id) {
        const auto* level = TreasureHuntConfigMgr::Instance().GetTreasureHuntLevelConfigById(id);
        if (!level) {
            LogUtil::LogErr("关卡配置获取失败,id=" + std::to_string(id));
            // Stopping at the first gap keeps level id and index in step, id k at k - 1. With ids
            // 1, 2 and 4 only levels 1 and 2 are played.
            break;
        }
        _configs.push_back(*level);
    }
}

// The level starts after EffectTime + JoinPause + EffectTime: "in" plays, the lower controls
// appear behind it, and then "out" plays. Each delay is started by the one before it and looks the
// window up again, since it may be gone by then.
void TreasureHuntWindow::RunEntry() {
    TreasureHuntSkeleton::PlayOnce(joinEffect.Get(), "in", {});
    SetShown(belowObj, false);
    eng::Ref<TreasureHuntWindow> self(this);
    DelayUtil::DelayToDo(*this, EffectTime, [self] {
        TreasureHuntWindow* w = self.Get();
        if (!w) return;
        if (eng::Image* mask = w->bgMask.Get()) mask->gameObject().SetActive(true);
        SetShown(w->belowObj, true);
        DelayUtil::DelayToDo(*w, JoinPause, [self] {
            TreasureHuntWindow* window = self.Get();
            if (!window) return;
            TreasureHuntSkeleton::PlayOnce(window->joinEffect.Get(), "out", {});
            DelayUtil::DelayToDo(*window, EffectTime, [self] {
                TreasureHuntWindow* last = self.Get();
                // Close sets runEnded_, so a window closed during the entry deals no board.
                if (!last || last->runEnded_) return;
                last->curLevel += 1;
                last->SetNextLevel();
                if (eng::SkeletonGraphic* join = last->joinEffect.Get()) join->gameObject().SetActive(false);
            });
        });
    });
}

// Deals the board for curLevel, which callers raise beforehand. Level range, piece list and layout
// are all checked before any step or board value changes; a failure in one of them ends the run as
// a cash-out, so earlier winnings are still granted.
void TreasureHuntWindow::SetNextLevel() {
    if (curLevel < 1 || curLevel > LevelCount()) {
        EndAsCashOut();
        return;
    }
    const TreasureHuntLevelConfig& level = _configs[static_cast<size_t>(curLevel - 1)];
    auto pieces = TreasureHuntDataHandler::Instance().GeneratePieceList(curLevel);
    auto laid = pieces ? SortChess(*pieces, level.checkerBoardSize) : std::nullopt;
    if (!laid) {
        EndAsCashOut();
        return;
    }
    // Must be set before SetMaxStepNumTxt, which prints it.
    needStep = level.stepsToWin;
    chessSize = level.checkerBoardSize;
    SetPassAwardIconView(false);
    if (eng::Text* t = levelTxt.Get())
        t->SetText(StrUtil::ReplacePlaceHolders("{0}/{1}", {std::to_string(curLevel), std::to_string(LevelCount())}));
    SetLevelIcon();
    SetStepNumTxt(0);
    SetMaxStepNumTxt(false);
    if (TreasureHuntPlate* plate = gamePlate.Get()) plate->StartCreateChess(std::move(*laid));
}

void TreasureHuntWindow::SetLevelIcon() {
    const TreasureHuntClearanceRewardDto* reward = GetCurPassLevelAward();
    eng::Image* icon = passAwardIcon.Get();
    if (!reward || !icon) return;
    // Stays empty for an unknown reward type, a missing item or a sculpture without a picture; the
    // icon then keeps the sprite it had.
    std::string path;
    switch (reward->rewardType) {
        case TreasureHuntClearanceRewardTypeEnum::Coin:
            path = std::string(PathConfig::treasureHuntAwardPath) + "coinBag";
            break;
        case TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture: {
            std::string img = TreasureHuntServices::Get().GetSnowSculptureImg(reward->itemId);
            if (!img.empty()) path = std::string(PathConfig::illustratedBookImgPath) + img;
            break;
        }
        case TreasureHuntClearanceRewardTypeEnum::FunctionCard: {
            const auto* item = ItemConfigMgr::Instance().GetItemConfigById(reward->itemId);
            if (item) path = std::string(PathConfig::treasureHuntAwardPath) + item->img;
            break;
        }
        default: break;
    }
    if (!path.empty()) CommonClassExtension::SetSpriteAsyncByPath(icon, path);
}

void TreasureHuntWindow::PassLevelLoadToNextLevel() {
    // The game is already over, for instance by a bomb on the last step, so the pass is only
    // noted. OnGameLoseAd redeems it if the player continues.
    if (isGameOver) {
        isEndTickBrom = true;
        return;
    }
    PassLevel();
}

// Books the level's reward, blocks input and plays the reward effect; the level number changes
// only in OnPassEffectEnd, when the effect reports back.
void TreasureHuntWindow::PassLevel() {
    const TreasureHuntClearanceRewardDto* reward = GetCurPassLevelAward();
    if (!reward || runEnded_) return;
    TreasureHuntAwardList* list = awardList.Get();
    // Booked before the effect starts, so a run that ends while it plays still includes this
    // reward.
    if (list) list->GetAddChessAward(reward->rewardType, reward->itemNum, reward->itemId);
    SetNotTickMask(true);
    // Where the reward flies to. It stays null when the award list or the matching widget is
    // missing.
    eng::Transform* target = nullptr;
    if (list) {
        if (reward->rewardType == TreasureHuntClearanceRewardTypeEnum::FunctionCard) target = list->funcItem.Get();
        if (reward->rewardType == TreasureHuntClearanceRewardTypeEnum::HighStarSnowSculpture && list->snowSculptureBtn)
            target = &list->snowSculptureBtn->transform();
        if (reward->rewardType == TreasureHuntClearanceRewardTypeEnum::Coin) target = list->coinItem.Get();
    }
    eng::Ref<TreasureHuntWindow> self(this);
    TreasureHuntServices::Get().PlayPassLevelAwardEffect(*reward, ViewAwardType::ViewGainLevelAward, target, [self] {
        if (TreasureHuntWindow* w = self.Get()) w->OnPassEffectEnd();
    });
}

void TreasureHuntWindow::OnPassEffectEnd() {
    // A cash-out during the effect has ended the run and granted it already.
    if (runEnded_) return;
    // The list's display is refreshed only now, when the effect has ended, although the award was
    // booked in PassLevel.
    if (TreasureHuntAwardList* list = awardList.Get()) list->RefreshViewAwardToGetPassLevel();
    curLevel += 1;
    LogUtil::Log(StrUtil::ReplacePlaceHolders("关卡数::{0}/{1}", {std::to_string(LevelCount()), std::to_string(curLevel)}));
    // With five levels, passing the fifth raises curLevel to 6, which is past the end and counts
    // as a full clear.
    if (curLevel <= LevelCount()) {
        SetNextLevel();
        return;
    }
    LogUtil::Log("通关了");
    ReportResult(HuntStageWin);
    EndRun(true);
}

void TreasureHuntWindow::EndRun(bool isLevelOver) {
    // Both flags are set before anything else: runEnded_ stops pending effects and a late loss or
    // revival, and isGameOver blocks another cash-out.
    runEnded_ = true;
    isGameOver = true;
    // Runs before the overview opens, because the overview reads the award list for its tiles and
    // its spill.
    if (TreasureHuntAwardList* list = awardList.Get()) list->GameOverGetAward();
    if (!isLevelOver) {
        OpenOverview(false);
        return;
    }
    eng::Ref<TreasureHuntWindow> self(this);
    DelayUtil::DelayToDo(*this, OverviewDelay, [self] {
        if (TreasureHuntWindow* w = self.Get()) w->OpenOverview(true);
    });
}

void TreasureHuntWindow::OpenOverview(bool isLevelOver) {
    if (!WindowMgr::instance) return;
    eng::Ref<TreasureHuntWindow> self(this);
    WindowMgr::instance->ShowAsync<TreasureHuntViewAllGetAwardWindow>(
        WindowPrefabKeyEnum::treasureHuntViewAllGetAwardWindow,
        [self, isLevelOver](TreasureHuntViewAllGetAwardWindow* overview) {
            TreasureHuntWindow* w = self.Get();
            if (!overview || !w) return;
            // The overview calls this back when it is closed, which closes the game window with
            // it.
            overview->Init(w, [self] {
                if (TreasureHuntWindow* window = self.Get()) window->Close();
            }, isLevelOver);
        });
}

void TreasureHuntWindow::SetGameLoseWindow() {
    if (runEnded_) return;
    // The first loss offers the lose window with its chance to continue. Once that has been used,
    // a further loss shows the final panel instead.
    if (isResurgence) {
        if (TreasureHuntGameOverWindow* panel = gameOverWindow.Get()) {
            panel->gameObject().SetActive(true);
            panel->Init(this);
        }
        return;
    }
    isResurgence = true;
    if (!WindowMgr::instance) return;
    eng::Ref<TreasureHuntWindow> self(this);
    WindowMgr::instance->ShowAsync<TreasureHuntLoseWindow>(WindowPrefabKeyEnum::treasureHuntGameLoseWindow,
                                                          [self](TreasureHuntLoseWindow* lose) {
                                                              TreasureHuntWindow* w = self.Get();
                                                              if (!lose || !w) return;
                                                              const TreasureHuntAwardList* list = w->awardList.Get();
                                                              // Without an award list the lose window is given an
                                                              // empty set of awards.
                                                              lose->Init(list ? list->viewAwardData : std::vector<AwardViewData>{}, w);
                                                          });
}

// Continues after a loss: either the level that was in fact finished is passed, or the plate
// resumes the same board.
void TreasureHuntWindow::OnGameLoseAd() {
    if (runEnded_) return;
    isGameOver = false;
    isUnChuessFunc = false;
    TreasureHuntPlate* plate = gamePlate.Get();
    // A bomb on the last step: the level passes now, once, whether its pending pass has run yet or not.
    bool lastStepBomb = isEndTickBrom || (plate && plate->HasPendingPass());
    if (lastStepBomb) {
        // Both traces of the pass are cleared before PassLevel, or the plate's pending pass could
        // book the reward a second time.
        if (plate) plate->CancelPendingPass();
        isEndTickBrom = false;
        PassLevel();
        return;
    }
    if (plate) plate->TryResurgenceToViewAllChess();
}

void TreasureHuntWindow::OnGainAward() {
    // Ignores the button once the game is over; EndRun sets the flag, so a second click cannot
    // grant the awards again.
    if (isGameOver) return;
    SetShown(topObj, false);
    SetShown(belowObj, false);
    if (TreasureHuntPlate* plate = gamePlate.Get()) plate->gameObject().SetActive(false);
    // Reported with the level being left, before EndRun opens the results.
    ReportResult(GetCurLevelEnum(AdSpotType::GainAwardLeave));
    EndRun(false);
}

int TreasureHuntWindow::GetCurLevelEnum(AdSpotType type) const {
    // On level 3 a loss gives 2 and a cash-out gives 7. The two ranges touch without overlapping
    // for levels 1 to 5, and a sixth level would break that, so it maps to 11.
    if (curLevel < 1 || curLevel > 5) return HuntResultNone;
    switch (type) {
        case AdSpotType::GameLose: return curLevel - 1;
        case AdSpotType::GainAwardLeave: return curLevel + 4;
    }
    return HuntResultNone;
}

void TreasureHuntWindow::EndAsCashOut() {
    LogUtil::LogErr("寻宝第" + std::to_string(curLevel) + "关无法开始,本次寻宝按领取结束");
    // OnGainAward returns at once while isGameOver is set, so it is cleared for the run to end
    // properly.
    isGameOver = false;
    OnGainAward();
}

void TreasureHuntWindow::ReportResult(int value) {
    // Nothing is reported until the hunt tutorial has been passed.
    if (!TutorialDataHandler::Instance().HasTreasureHuntTutorialPass()) return;
    if (value < 0 || value > HuntResultNone) value = HuntResultNone;
    TreasureHuntServices::Get().HuntResult(value);
}

void TreasureHuntWindow::Close() {
    // Sends the closing event once, to match the opening event from Init. Repeated calls only
    // reach the base class.
    if (!closedOnce_) {
        closedOnce_ = true;
        runEnded_ = true;
        EventMgr::Instance().treasureHuntStartOrEnd.Invoke(false);
    }
    PageBase::Close();
}

void TreasureHuntWindow::GameReadyingState() { SetNotTickMask(true); }

void TreasureHuntWindow::GameStartState() {
    isUnChuessFunc = false;
    SetNotTickMask(false);
}

void TreasureHuntWindow::SetStepNumTxt(int stepNum) {
    // The text ends in a slash because the step limit is a separate text beside it: step 3 of 12
    // is "3/" followed by "12".
    if (eng::Text* t = stepNumTxt.Get()) t->SetText(StrUtil::ReplacePlaceHolder("<color=#FFDA82>{0}</color>/", std::to_string(stepNum)));
}

void TreasureHuntWindow::SetMaxStepNumTxt(bool isDelayView) {
    std::string text = StrUtil::ReplacePlaceHolder("{0}", std::to_string(needStep));
    // A delayed text is handed over with AddText and output by StepNumBounceEffect, so the new
    // number can appear together with the bounce.
    if (isDelayView)
        maxStepText_.AddText(text);
    else
        maxStepText_.SetNow(text);
}

void TreasureHuntWindow::StepNumBounceEffect() {
    // Comes before the null check, so the pending text is handled even when there is no label to
    // bounce.
    maxStepText_.TriggerOutputText();
    eng::Text* t = maxStepTxt.Get();
    if (!t) return;
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(Eased(eng::Tweens::Scale(t->transform(), {1.25f, 1.25f, 1.25f}, 0.1f), eng::Ease::OutQuad));
    sequence->Append(Eased(eng::Tweens::Scale(t->transform(), {1, 1, 1}, 0.1f), eng::Ease::InOutSine));
}

int TreasureHuntWindow::GetMoveNum() const {
    // Gives 0 outside the played levels, for example before the entry has raised curLevel to 1.
    return curLevel >= 1 && curLevel <= LevelCount() ? _configs[static_cast<size_t>(curLevel - 1)].movePieceTimes : 0;
}

const TreasureHuntClearanceRewardDto* TreasureHuntWindow::GetCurPassLevelAward() const {
    if (curLevel < 1 || curLevel > static_cast<int>(awardData.size())) return nullptr;
    // Points into awardData, so the result is valid only while that list is left unchanged.
    return &awardData[static_cast<size_t>(curLevel - 1)];
}

eng::Transform* TreasureHuntWindow::GetAwardVesselByAwardEnum(TreasureHuntRewardPieceTypeEnum rewardPieceType) const {
    const TreasureHuntAwardList* list = awardList.Get();
    if (!list) return nullptr;
    switch (rewardPieceType) {
        case TreasureHuntRewardPieceTypeEnum::Material: return list->materialBtn ? &list->materialBtn->transform() : nullptr;
        case TreasureHuntRewardPieceTypeEnum::SnowSculpture:
            return list->snowSculptureBtn ? &list->snowSculptureBtn->transform() : nullptr;
        case TreasureHuntRewardPieceTypeEnum::Coin: return list->coinItem.Get();
        default: return nullptr;
    }
}

void TreasureHuntWindow::SetNotTickMaskSize(float width, float height) {
    // The mask is held as a plain transform; one that is not a RectTransform has no size to set
    // and is left alone.
    if (auto* rect = dynamic_cast<eng::RectTransform*>(notTickMask.Get())) rect->SetSizeDelta({width, height});
}

std::optional<std::vector<TreasureHuntPieceDto>> TreasureHuntWindow::SortChess(
    const std::vector<TreasureHuntPieceDto>& levelData, int n) {
    return TreasureHuntBoardLayout::SortChess(levelData, n);
}

void TreasureHuntWindow::SetNotTickMask(bool isView) { SetShown(notTickMask, isView); }
void TreasureHuntWindow::SetTopView(bool isView) { SetShown(topObj, isView); }
void TreasureHuntWindow::SetGainBtnView(bool isView) {
    if (eng::Button* gain = gainBtn.Get()) gain->gameObject().SetActive(isView);
}
void TreasureHuntWindow::SetPassAwardIconView(bool isView) {
    if (eng::Image* icon = passAwardIcon.Get()) icon->gameObject().SetActive(isView);
}

void TreasureHuntWindow::StepAdd() {
    // Does nothing in production, like the two helpers below.
    if (GameConfig::IsProd()) return;
    needStep += 1;
    SetMaxStepNumTxt(true);
}

void TreasureHuntWindow::SetGameOver() {
    if (!GameConfig::IsProd()) isGameOver = true;
}

void TreasureHuntWindow::ViewLevelAwardAndCreateLevel() {
    if (GameConfig::IsProd()) return;
    curLevel += 1;
    SetNextLevel();
}

void TreasureHuntWindow::BindDeveloperAids() {
    bool hidden = GameConfig::IsProd();
    for (eng::Button* b : {tempBtn.Get(), tempViewBtn.Get()})
        if (b) b->gameObject().SetActive(!hidden);
    if (eng::Text* input = tempInput.Get()) input->gameObject().SetActive(!hidden);
    // In production the aids are hidden and the function leaves before any listener is attached.
    if (hidden) return;
    eng::Ref<TreasureHuntWindow> self(this);
    if (eng::Button* b = tempBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "typedShuffle", [self] {
            TreasureHuntWindow* w = self.Get();
            if (!w || !w->gamePlate) return;
            // std::stoi throws on empty or non-numeric text and on values too large for int;
            // catching it turns a typing mistake into a log line. Text such as "12abc" is read as
            // 12.
            try {
                w->gamePlate->RunChaos(std::stoi(w->tempInput ? w->tempInput->text : std::string()));
            } catch (const std::exception& e) {
                LogUtil::LogErr(std::string("打乱次数无法读取: ") + e.what());
            }
        }));
    if (eng::Button* b = tempViewBtn.Get())
        b->onClick.AddListener(eng::Delegate<>::Lambda(this, "showAll", [self] {
            if (TreasureHuntWindow* w = self.Get(); w && w->gamePlate) w->gamePlate->ViewAllChessTemp();
        }));
}

}  // namespace game
