/*
 * Holds what a run on the page needs in one object: references into the scene, the level and award
 * tables, and the run's counters and flags. Reflect passes the base's fields and then the scene
 * references to a visitor by name. The tables, counters and flags are left out of that pass, so
 * they begin with the initial values given here. A few inline getters read this state directly,
 * which lets other parts of the game ask about the run without going through its steps.
 */
#pragma once
#include <optional>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Ref.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/config/TreasureHuntLevelConfig.h"
#include "game/core/config/TreasureHuntRewardPieceTypeEnum.h"
#include "game/core/windows/PageBase.h"
#include "game/core/records/TreasureHuntClearanceRewardDto.h"
#include "game/treasurehunt/AdSpotType.h"
#include "game/treasurehunt/TreasureHuntPieceDto.h"
#include "game/treasurehunt/TreasureHuntQueuedText.h"

namespace game {

// Declared and not included: this header uses them just as arguments of eng::Ref. Code that calls
// into them needs their own headers.
class TreasureHuntAwardList;
class TreasureHuntGameOverWindow;
class TreasureHuntPlate;

// The window a run is played in, and the run's facade: its level, steps, revive, cash-out and end.
class TreasureHuntWindow : public PageBase {
public:
    static constexpr float EffectTime = 0.233f;
    static constexpr float JoinPause = 0.35f;
    static constexpr float OverviewDelay = 0.25f;

    // The references from here to tempInput are the ones Reflect visits. A new one needs its own
    // line there, or the visitor will not see it.
    eng::Ref<TreasureHuntPlate> gamePlate;
    eng::Ref<TreasureHuntAwardList> awardList;
    eng::Ref<eng::Transform> notTickMask;
    eng::Ref<eng::Transform> topObj;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::Text> stepNumTxt;
    eng::Ref<eng::Text> maxStepTxt;
    eng::Ref<eng::Image> passAwardIcon;
    eng::Ref<eng::Transform> belowObj;
    eng::Ref<eng::Button> gainBtn;
    eng::Ref<TreasureHuntGameOverWindow> gameOverWindow;
    eng::Ref<eng::SkeletonGraphic> joinEffect;
    eng::Ref<eng::Button> tempBtn;
    eng::Ref<eng::Button> tempViewBtn;
    eng::Ref<eng::Text> tempInput;

    // Not part of Reflect. Both tables start empty, so LevelCount gives 0 until _configs is
    // filled.
    std::vector<TreasureHuntClearanceRewardDto> awardData;
    std::vector<TreasureHuntLevelConfig> _configs;
    int curLevel = 0;
    int needStep = 0;
    int chessSize = 0;
    // Public and separate from runEnded_, which is what IsRunEnded reports. Setting one does not
    // set the other.
    bool isGameOver = false;
    bool isResurgence = false;
    bool isUnChuessFunc = false;
    bool isEndTickBrom = false;

    // Takes any visitor that can be called with a name and a field. Fields go by non-const
    // reference, so the same list can serve for reading and for writing them.
    template <class V>
    void Reflect(V& v) {
        // The base goes first, so a visitor meets PageBase's fields before these.
        PageBase::Reflect(v);
        // The string is the key the visitor receives. Renaming a member leaves its key as it was,
        // and changing the string changes the key.
        v("gamePlate", gamePlate);
        v("awardList", awardList);
        v("notTickMask", notTickMask);
        v("topObj", topObj);
        v("levelTxt", levelTxt);
        v("stepNumTxt", stepNumTxt);
        v("maxStepTxt", maxStepTxt);
        v("passAwardIcon", passAwardIcon);
        v("belowObj", belowObj);
        v("gainBtn", gainBtn);
        v("gameOverWindow", gameOverWindow);
        v("joinEffect", joinEffect);
        v("tempBtn", tempBtn);
        v("tempViewBtn", tempViewBtn);
        v("tempInput", tempInput);
    }

    void Init();
    void SetNextLevel();
    void PassLevelLoadToNextLevel();
    void SetGameLoseWindow();
    void OnGameLoseAd();
    void OnGainAward();
    void Close() override;
    void GameReadyingState();
    void GameStartState();
    void SetStepNumTxt(int stepNum);
    void SetMaxStepNumTxt(bool isDelayView);
    void StepNumBounceEffect();
    int GetMoveNum() const;
    const TreasureHuntClearanceRewardDto* GetCurPassLevelAward() const;
    eng::Transform* GetAwardVesselByAwardEnum(TreasureHuntRewardPieceTypeEnum rewardPieceType) const;
    void SetNotTickMaskSize(float width, float height);
    // Static, so it works from its arguments and has no window to read. The pieces come in by
    // const reference and the arranged ones go out as a new vector; an empty optional is a
    // different answer from an empty vector.
    static std::optional<std::vector<TreasureHuntPieceDto>> SortChess(const std::vector<TreasureHuntPieceDto>& levelData,
                                                                     int n);
    void SetNotTickMask(bool isView);
    void SetTopView(bool isView);
    void SetGainBtnView(bool isView);
    void SetPassAwardIconView(bool isView);
    // The analytics result of leaving the current level that way: a loss or a cash-out on levels 1 to 5, else none.
    int GetCurLevelEnum(AdSpotType type) const;
    // Developer aids; inert in the production build.
    void StepAdd();
    void SetGameOver();
    int GetCurNeedStep() const { return needStep; }
    int GetChessSize() const { return chessSize; }
    void ViewLevelAwardAndCreateLevel();
    // Converts the unsigned size to int so that it compares with curLevel without a sign mismatch.
    int LevelCount() const { return static_cast<int>(_configs.size()); }
    bool IsRunEnded() const { return runEnded_; }

private:
    void ReadLevels();
    void RunEntry();
    void PassLevel();
    void OnPassEffectEnd();
    void EndRun(bool isLevelOver);
    void OpenOverview(bool isLevelOver);
    void ReportResult(int value);
    void SetLevelIcon();
    void BindDeveloperAids();
    // The run cannot go on (a level the tables cannot make): it ends as a cash-out.
    void EndAsCashOut();

    TreasureHuntQueuedText maxStepText_;
    bool runEnded_ = false;
    bool closedOnce_ = false;
};

}  // namespace game
