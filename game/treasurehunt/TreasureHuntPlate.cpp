/*
 * Runs a level as a chain of timed steps: StartCreateChess resets the state and plays the reward
 * preview, whose callback enters RunMemorise, and RunLook, RunShifts and the window's
 * GameStartState follow on delays. The shared grid chessList is indexed by row, then column; a
 * cell's position stays fixed while shifts pass tile references between cells. The piece queue
 * must be filled before BuildBoard, which sets the board size and corner that CellPos, the
 * countdown and the shifts read. Delayed work checks a reference to the plate first, so it does
 * nothing once the plate is gone.
 */
#include "game/treasurehunt/TreasureHuntPlate.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Routines.h"
#include "engine/tween/Tweens.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/util/LogUtil.h"
#include "game/core/util/StrUtil.h"
#include "game/treasurehunt/GetCheckerboardComponent.h"
#include "game/treasurehunt/TreasureHuntChessItem.h"
#include "game/treasurehunt/TreasureHuntClone.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntSkeleton.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {
namespace {

// The y axis points up, so Up is positive here although row numbers grow downwards.
eng::Vector2 StepOf(ChessMoveDic dic, float x, float y) {
    switch (dic) {
        case ChessMoveDic::Left: return {-x, 0};
        case ChessMoveDic::Right: return {x, 0};
        case ChessMoveDic::Up: return {0, y};
        case ChessMoveDic::Down: return {0, -y};
    }
    return {0, 0};
}

// Angles turn clockwise from Right, so -90 points down and -270 points up.
float ArrowAngle(ChessMoveDic dic) {
    switch (dic) {
        case ChessMoveDic::Right: return 0;
        case ChessMoveDic::Left: return -180;
        case ChessMoveDic::Up: return -270;
        case ChessMoveDic::Down: return -90;
    }
    return 0;
}

eng::Vector3 At(eng::Vector2 p) { return {p.x, p.y, 0}; }

}  // namespace

void TreasureHuntPlate::Init(TreasureHuntWindow* window) {
    facade = window;
    SetChSize();
}

// Sets the pitch between cell centres, not the tile size: a template 100 wide gives 115 with Pad.
// Without a template the default pitch of 100 stays.
void TreasureHuntPlate::SetChSize() {
    auto* rect = chess ? dynamic_cast<eng::RectTransform*>(&chess->transform()) : nullptr;
    if (!rect) return;
    chessSizeX = rect->sizeDelta().x + Pad;
    chessSizeY = rect->sizeDelta().y + Pad;
}

// Actions may capture a bare `this`, because the reference is checked just before they run. Pass a
// non-empty action; it is called without a test.
void TreasureHuntPlate::After(float seconds, std::function<void()> action) {
    eng::Ref<TreasureHuntPlate> self(this);
    DelayUtil::DelayToDo(*this, seconds, [self, action = std::move(action)] {
        if (self.Get()) action();
    });
}

void TreasureHuntPlate::StartCreateChess(std::vector<TreasureHuntPieceDto> pieces) {
    curStepNum = 0;
    chessQueue.assign(pieces.begin(), pieces.end());
    bombPiece.clear();
    // A pass still waiting from the previous level would otherwise load another level over this
    // one.
    CancelPendingPass();
    TreasureHuntWindow* window = facade.Get();
    if (!window) return;
    window->GameReadyingState();
    window->SetTopView(true);
    const TreasureHuntClearanceRewardDto* reward = window->GetCurPassLevelAward();
    // A level without a reward still plays the effect with a default one, since the board is only
    // built from the effect's callback.
    TreasureHuntClearanceRewardDto shown = reward ? *reward : TreasureHuntClearanceRewardDto{};
    eng::Ref<TreasureHuntPlate> self(this);
    TreasureHuntServices::Get().PlayPassLevelAwardEffect(shown, ViewAwardType::PerViewAward, window->topObj.Get(), [self] {
        TreasureHuntPlate* plate = self.Get();
        // The window may have been closed or hidden while the preview played; the level then goes
        // no further.
        if (!plate || !plate->gameObject().activeInHierarchy()) return;
        if (TreasureHuntWindow* w = plate->facade.Get()) w->SetPassAwardIconView(true);
        plate->RunMemorise();
    });
}

// With both rows and columns to shift, counted from this call: faces at 1 s, covered at 6 s, rows
// at 7 s, columns at 8 s, play at 9 s.
void TreasureHuntPlate::RunMemorise() {
    TryDeleteAllChess();
    BuildBoard();
    RunLook({}, [this] {
        TreasureHuntWindow* window = facade.Get();
        // Drawn only after BuildBoard, as the plan needs this level's chessRow. Without a window
        // it holds no lines.
        TreasureHuntShiftPlan plan = TreasureHuntShiftPlan::SetChessMove(chessRow, window ? window->GetMoveNum() : 0);
        SetNotViewAllChess();
        After(1, [this, plan] { RunShifts(plan); });
    });
}

// A second of waiting, the faces with the 3-2-1-0 count over five seconds, then the count goes and `atEnd` runs.
void TreasureHuntPlate::RunLook(std::function<void()> atStart, std::function<void()> atEnd) {
    // All steps are scheduled now, each measured from this call and not from the step before.
    // `atStart` may be empty, `atEnd` may not.
    After(1, [this, atStart] {
        if (atStart) atStart();
        SetCanViewAllChess();
        ShowCountdown("3", false);
    });
    // The bar starts to drain a second after the faces appear; its 4 s end at second 6, just as
    // the count is hidden.
    After(2, [this] { ShowCountdown("3", true); });
    After(3, [this] { ShowCountdown("2", false); });
    After(4, [this] { ShowCountdown("1", false); });
    After(5, [this] { ShowCountdown("0", false); });
    After(6, [this, atEnd] {
        HideCountdown();
        atEnd();
    });
}

void TreasureHuntPlate::BuildBoard() {
    GetCheckerboardComponent* frame = TreasureHuntClone::Copy(checkerboard.Get(), &transform());
    if (!frame) {
        LogUtil::LogErr("寻宝棋盘模板缺失");
        return;
    }
    frame->Init();
    per_checkerBoard = frame;
    // Finds the smallest square that holds every piece: 9 pieces give n = 3, 10 give n = 4.
    int n = 0;
    while (n * n < static_cast<int>(chessQueue.size())) ++n;
    chessRow = chessCol = n;
    // The centre of the top left cell, with the board centred on zero: n = 4 and a pitch of 115
    // give -(230 - 57.5) = -172.5 across and 172.5 up.
    leftPeakPosX = -(n * 0.5f * chessSizeX - 0.5f * chessSizeX);
    leftPeakPosY = n * 0.5f * chessSizeY - 0.5f * chessSizeY;
    eng::RectTransform* area = frame->GetChessParent();
    if (area) area->SetSizeDelta({chessSizeY * n, chessSizeX * n});
    if (TreasureHuntWindow* window = facade.Get()) window->SetNotTickMaskSize(chessSizeY * n, chessSizeX * n);
    chessList.assign(static_cast<size_t>(n), std::vector<ChessData>(static_cast<size_t>(n)));
    // Pieces fill the board column by column, each from the top down, so with n = 3 the fourth
    // piece lands in row 0, column 1.
    for (int c = 0; c < n; ++c) {
        for (int r = 0; r < n; ++r) {
            if (chessQueue.empty()) break;
            TreasureHuntChessItem* tile = TreasureHuntClone::Copy(chess.Get(), area ? static_cast<eng::Transform*>(area) : &frame->transform());
            // The piece is not taken off the queue here, so the next cell tries it again.
            if (!tile) continue;
            eng::Vector2 pos = CellPos(r, c);
            tile->transform().SetLocalPosition(At(pos));
            tile->Init(chessQueue.front(), facade.Get(), this);
            chessQueue.pop_front();
            chessList[static_cast<size_t>(r)][static_cast<size_t>(c)] = {tile, pos};
        }
    }
    if (eng::RectTransform* bg = frame->GetBg()) bg->SetSizeDelta({chessSizeY * n + 45.0f * n, chessSizeX * n + 45.0f * n});
}

// Rows count down from the top, hence the minus: with n = 3 and a pitch of 115, row 2, column 0
// lies at (-115, -115).
eng::Vector2 TreasureHuntPlate::CellPos(int row, int col) const {
    return {leftPeakPosX + chessSizeX * static_cast<float>(col), leftPeakPosY - chessSizeY * static_cast<float>(row)};
}

// Also null for a cell whose tile was never created or no longer exists.
TreasureHuntChessItem* TreasureHuntPlate::TileAt(int row, int col) const {
    if (row < 0 || col < 0 || row >= chessRow || col >= chessCol) return nullptr;
    return chessList[static_cast<size_t>(row)][static_cast<size_t>(col)].chessItem.Get();
}

void TreasureHuntPlate::ShowCountdown(const char* digit, bool drain) {
    eng::RectTransform* obj = timeObj.Get();
    if (!obj) return;
    // Only the first digit of a count places the text and refills the bar; later digits leave the
    // draining bar alone. With four rows and a pitch of 115 it sits at 230 + 120 = 350, above the
    // board.
    if (!obj->gameObject().activeSelf()) {
        obj->gameObject().SetActive(true);
        obj->SetAnchoredPosition({0, chessSizeY * chessRow * 0.5f + 120});
        if (eng::Image* bar = timePro.Get()) bar->fillAmount = 1;
    }
    if (eng::Text* t = timeTXt.Get()) t->SetText(StrUtil::ReplacePlaceHolder("{0}", digit));
    if (!drain) return;
    if (eng::Image* bar = timePro.Get()) {
        eng::Ref<eng::Image> ref(bar);
        // Getter and setter go through a reference, as the bar can be destroyed during the 4 s.
        eng::Tweens::To<float>([ref] { return ref ? ref->fillAmount : 0.0f; },
                               [ref](float v) { if (eng::Image* b = ref.Get()) b->fillAmount = v; }, 0.0f, 4.0f)
            ->SetTarget(bar);
    }
}

// Has to run between two counts, because ShowCountdown refills the bar only when it finds the
// object inactive.
void TreasureHuntPlate::HideCountdown() {
    if (eng::RectTransform* obj = timeObj.Get()) obj->gameObject().SetActive(false);
}

// Both lambdas copy what they need, since they run after this call has returned. With rows and
// columns, play starts 2 s from now, with only one kind after 1 s, and with an empty plan at once.
// The 1 s gap outlasts the 0.833 s slide, so column slides don't start on tiles still moving along
// a row.
void TreasureHuntPlate::RunShifts(TreasureHuntShiftPlan plan) {
    auto enable = [this] {
        if (TreasureHuntWindow* window = facade.Get()) window->GameStartState();
    };
    auto columns = [this, plan, enable] {
        if (plan.cols.empty()) return enable();
        ShiftBatch(plan.cols, "列移动的数量{0}");
        After(1, enable);
    };
    if (plan.rows.empty()) return columns();
    ShiftBatch(plan.rows, "行移动的数量{0}");
    After(1, columns);
}

// A batch holds only rows or only columns, so lines with different numbers share no cell and their
// order doesn't matter.
void TreasureHuntPlate::ShiftBatch(const std::vector<MoveData>& lines, const char* log) {
    LogUtil::Log(StrUtil::ReplacePlaceHolder(log, std::to_string(lines.size())));
    for (const MoveData& line : lines) ShiftLine(line);
}

// The grid changes at once; each tile starts one pitch behind its new cell and slides in.
void TreasureHuntPlate::ShiftLine(const MoveData& line) {
    const int n = chessRow;
    if (line.moveNum < 0 || line.moveNum >= n) return;
    const bool row = line.IsRow();
    const bool forward = line.moveDic == ChessMoveDic::Right || line.moveDic == ChessMoveDic::Down;
    // Lets one loop serve both directions: k runs along the line, as the column of a row or the
    // row of a column.
    auto cell = [&](int k) -> ChessData& {
        return row ? chessList[static_cast<size_t>(line.moveNum)][static_cast<size_t>(k)]
                   : chessList[static_cast<size_t>(k)][static_cast<size_t>(line.moveNum)];
    };
    // Copied before any write, because each step overwrites a cell whose tile a later step still
    // has to move.
    std::vector<eng::Ref<TreasureHuntChessItem>> old;
    for (int k = 0; k < n; ++k) old.push_back(cell(k).chessItem);
    eng::Vector2 step = StepOf(line.moveDic, chessSizeX, chessSizeY);
    // The tile at the leaving edge wraps round. Its ghost slides off this side while the tile
    // itself enters from beyond the opposite one.
    int leavingIndex = forward ? n - 1 : 0;
    SpawnGhost(old[static_cast<size_t>(leavingIndex)].Get(), cell(leavingIndex).pos, step);
    SpawnArrow(line);
    for (int k = 0; k < n; ++k) {
        // With n = 4, forward sends 0, 1, 2, 3 to 1, 2, 3, 0 and backward to 3, 0, 1, 2; adding n
        // keeps the remainder from going negative.
        int to = forward ? (k + 1) % n : (k + n - 1) % n;
        ChessData& target = cell(to);
        // Assigned even when null, so an empty cell moves along with its line.
        target.chessItem = old[static_cast<size_t>(k)];
        TreasureHuntChessItem* tile = target.chessItem.Get();
        if (!tile) continue;
        tile->transform().SetLocalPosition(At({target.pos.x - step.x, target.pos.y - step.y}));
        eng::Tweens::MoveLocal(tile->transform(), At(target.pos), ShiftSeconds)->SetEase(eng::Ease::Flash);
    }
}

void TreasureHuntPlate::SpawnGhost(TreasureHuntChessItem* leaving, eng::Vector2 from, eng::Vector2 step) {
    if (!leaving) return;
    eng::GameObject* ghost = eng::TemplateInstantiator::Instantiate(leaving->gameObject(), leaving->transform().parent());
    if (!ghost) return;
    // The copy is only for show, so its tile component is switched off; it never enters chessList
    // and is destroyed when its slide ends.
    if (auto* item = ghost->GetComponent<TreasureHuntChessItem>()) item->SetEnabled(false);
    ghost->transform().SetLocalPosition(At(from));
    eng::Ref<eng::GameObject> ref(ghost);
    eng::Tweens::MoveLocal(ghost->transform(), At({from.x + step.x, from.y + step.y}), ShiftSeconds)
        ->SetEase(eng::Ease::Flash)
        .OnComplete([ref] {
            if (eng::GameObject* g = ref.Get()) eng::Object::Destroy(g);
        });
}

void TreasureHuntPlate::SpawnArrow(const MoveData& line) {
    eng::SkeletonGraphic* arrowCopy = TreasureHuntClone::Copy(arrowItem.Get(), &transform());
    if (!arrowCopy) return;
    eng::GameObject* arrow = &arrowCopy->gameObject();
    // Only one coordinate of this cell is used: a row's arrow takes its height and sits at x = 0,
    // a column's takes its x and sits at y = 0.
    eng::Vector2 cell = CellPos(line.IsRow() ? line.moveNum : 0, line.IsRow() ? 0 : line.moveNum);
    arrow->transform().SetLocalPosition(line.IsRow() ? eng::Vector3{0, cell.y, 0} : eng::Vector3{cell.x, 0, 0});
    arrow->transform().SetLocalEulerAngles({0, 0, ArrowAngle(line.moveDic)});
    eng::Ref<eng::GameObject> ref(arrow);
    TreasureHuntSkeleton::PlayOnce(arrowCopy, "animation", [ref] {
        if (eng::GameObject* a = ref.Get()) eng::Object::Destroy(a);
    });
}

bool TreasureHuntPlate::SetStepNumTxt() {
    TreasureHuntWindow* window = facade.Get();
    // With needStep 3, a count of 2 rises to 3 and the tap is accepted; the next tap would make 4
    // and is refused with the count unchanged. A missing window refuses too.
    if (!window || curStepNum + 1 > window->needStep) return true;
    curStepNum += 1;
    window->SetStepNumTxt(curStepNum);
    return false;
}

void TreasureHuntPlate::PassLevelDetection() {
    TreasureHuntWindow* window = facade.Get();
    // Repeated calls during the delay start no second pass.
    if (!window || curStepNum < window->needStep || HasPendingPass()) return;
    window->SetNotTickMask(true);
    eng::Ref<TreasureHuntPlate> self(this);
    pendingPass_ = DelayUtil::DelayToDo(*this, PassDelay, [self] {
        TreasureHuntPlate* plate = self.Get();
        if (!plate) return;
        // Dropped before the window loads the next level, so the pass no longer counts as pending
        // when StartCreateChess cancels it.
        plate->pendingPass_ = {};
        if (TreasureHuntWindow* w = plate->facade.Get()) w->PassLevelLoadToNextLevel();
    });
}

// A handle can outlast its routine, so holding one isn't enough.
bool TreasureHuntPlate::HasPendingPass() const { return pendingPass_ && eng::Routines::IsRunning(pendingPass_); }

void TreasureHuntPlate::CancelPendingPass() {
    if (HasPendingPass()) eng::Routines::Stop(pendingPass_);
    pendingPass_ = {};
}

void TreasureHuntPlate::AddBombPiece(TreasureHuntChessItem* tile) { bombPiece.emplace_back(tile); }

void TreasureHuntPlate::RemoveBomb(TreasureHuntChessItem* tile) {
    // Clears out bombs whose tiles are gone, so the random pick below always lands on a live one
    // and can be used without a null test.
    std::erase_if(bombPiece, [](const auto& b) { return !b; });
    if (tile) {
        std::erase_if(bombPiece, [tile](const auto& b) { return b.Get() == tile; });
        return;
    }
    if (bombPiece.empty()) return;
    int index = eng::Random::Range(0, static_cast<int>(bombPiece.size()));
    eng::Ref<TreasureHuntChessItem> defused = bombPiece[static_cast<size_t>(index)];
    // Leaves the list at once, so LiveBombs drops now although the tile is uncovered only 1.03 s
    // later.
    bombPiece.erase(bombPiece.begin() + index);
    defused->SetBombNotExplodeIcon();
    After(DefuseUncoverDelay, [defused] {
        if (TreasureHuntChessItem* t = defused.Get()) t->SetCanViewBtnEffect();
    });
}

void TreasureHuntPlate::TryStartChai() {
    TreasureHuntWindow* window = facade.Get();
    if (!window) return;
    // Reshuffles only while at least one step is left: with needStep 5, a count of 4 still does, a
    // count of 5 only logs.
    if (window->needStep >= curStepNum + 1) {
        RunChaos(window->GetMoveNum());
        return;
    }
    LogUtil::Log(StrUtil::ReplacePlaceHolders("这是最后一步,不进行打乱{0}/{1}",
                                              {std::to_string(curStepNum), std::to_string(window->needStep)}));
}

void TreasureHuntPlate::RunChaos(int count) {
    auto plan = TreasureHuntShiftPlan::InitiativeMove(chessRow, count);
    // The plan is refused for a count of 1 or for more than twice chessRow.
    if (!plan) {
        // A refused reshuffle must not leave the board locked.
        if (TreasureHuntWindow* window = facade.Get()) window->GameStartState();
        return;
    }
    After(1, [this, shifts = *plan] { RunShifts(shifts); });
}

// Repeats the look without any shifts: the readying state begins with the faces at second 1, and
// play resumes as soon as they are covered at second 6.
void TreasureHuntPlate::TryResurgenceToViewAllChess() {
    RunLook(
        [this] {
            if (TreasureHuntWindow* window = facade.Get()) window->GameReadyingState();
        },
        [this] {
            SetNotViewAllChess();
            if (TreasureHuntWindow* window = facade.Get()) window->GameStartState();
        });
}

void TreasureHuntPlate::SetCanViewAllChess() {
    for (auto& row : chessList)
        for (auto& cell : row)
            if (TreasureHuntChessItem* tile = cell.chessItem.Get()) tile->SetCanViewAward();
}

void TreasureHuntPlate::SetNotViewAllChess() {
    for (auto& row : chessList)
        for (auto& cell : row)
            if (TreasureHuntChessItem* tile = cell.chessItem.Get()) tile->SetNotViewAward();
}

void TreasureHuntPlate::TryDeleteAllChess() {
    if (GetCheckerboardComponent* frame = per_checkerBoard.Get()) frame->MoveAndKillCheckerboard();
    // The frame removes itself, and the tiles are its children. Letting go of it here frees the
    // slot for BuildBoard's new frame.
    per_checkerBoard = nullptr;
    chessList.clear();
}

// Uses neither the countdown nor the window's states, unlike RunLook.
void TreasureHuntPlate::ViewAllChessTemp() {
    SetCanViewAllChess();
    After(2, [this] { SetNotViewAllChess(); });
}

}  // namespace game
