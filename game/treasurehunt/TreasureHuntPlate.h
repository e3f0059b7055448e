#pragma once
#include <deque>
#include <functional>
#include <vector>

#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/RoutineHandle.h"
#include "engine/core/Vector.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/treasurehunt/TreasureHuntMoveData.h"
#include "game/treasurehunt/TreasureHuntPieceDto.h"
#include "game/treasurehunt/TreasureHuntShiftPlan.h"

namespace game {

class GetCheckerboardComponent;
class TreasureHuntChessItem;
class TreasureHuntWindow;

// The board of the game window: per level it previews the reward, slides a frame in, builds one tile per piece,
// shows the faces for the memorise phase, covers them and shifts lines; during play it counts steps, keeps the live
// bombs and ends the level.
class TreasureHuntPlate : public eng::Component {
public:
    using MoveData = TreasureHuntMoveData;
    struct ChessData {
        eng::Ref<TreasureHuntChessItem> chessItem;
        eng::Vector2 pos;
    };

    static constexpr float ShiftSeconds = 0.833f;
    static constexpr float PassDelay = 1.5f;
    static constexpr float DefuseUncoverDelay = 1.03f;
    static constexpr float Pad = 15;

    eng::Ref<TreasureHuntChessItem> chess;
    eng::Ref<GetCheckerboardComponent> checkerboard;
    eng::Ref<eng::SkeletonGraphic> arrowItem;
    eng::Ref<eng::RectTransform> timeObj;
    eng::Ref<eng::Text> timeTXt;
    eng::Ref<eng::Image> timePro;

    template <class V>
    void Reflect(V& v) {
        v("chess", chess);
        v("checkerboard", checkerboard);
        v("arrowItem", arrowItem);
        v("timeObj", timeObj);
        v("timeTXt", timeTXt);
        v("timePro", timePro);
    }

    void Init(TreasureHuntWindow* facade);
    void SetChSize();
    void StartCreateChess(std::vector<TreasureHuntPieceDto> chessQueue);
    // Counts a step; true refuses the tap (no step left).
    bool SetStepNumTxt();
    void PassLevelDetection();
    bool HasPendingPass() const;
    void CancelPendingPass();
    void AddBombPiece(TreasureHuntChessItem* tile);
    // With a tile: that bomb went off. Without: a random live bomb is defused.
    void RemoveBomb(TreasureHuntChessItem* tile);
    void TryStartChai();
    // The reshuffle with `count` lines (a Chaos piece, or the developer's typed count).
    void RunChaos(int count);
    void TryResurgenceToViewAllChess();
    void SetCanViewAllChess();
    void SetNotViewAllChess();
    void TryDeleteAllChess();
    void ViewAllChessTemp();

    // The tile at a cell; null outside the board.
    TreasureHuntChessItem* TileAt(int row, int col) const;
    int BoardSize() const { return chessRow; }
    int CurStepNum() const { return curStepNum; }
    int LiveBombs() const { return static_cast<int>(bombPiece.size()); }
    eng::Vector2 CellPos(int row, int col) const;

private:
    void RunMemorise();
    void RunLook(std::function<void()> atStart, std::function<void()> atEnd);
    void BuildBoard();
    void ShowCountdown(const char* digit, bool drain);
    void HideCountdown();
    // Rows now, columns a second later (when there were rows), taps a second after the last batch.
    void RunShifts(TreasureHuntShiftPlan plan);
    void ShiftBatch(const std::vector<MoveData>& lines, const char* log);
    void ShiftLine(const MoveData& line);
    void SpawnArrow(const MoveData& line);
    void SpawnGhost(TreasureHuntChessItem* leaving, eng::Vector2 from, eng::Vector2 step);
    void After(float seconds, std::function<void()> action);

    eng::Ref<TreasureHuntWindow> facade;
    eng::Ref<GetCheckerboardComponent> per_checkerBoard;
    std::vector<std::vector<ChessData>> chessList;
    int chessRow = 0, chessCol = 0;
    float chessSizeX = 100, chessSizeY = 100;
    float leftPeakPosX = 0, leftPeakPosY = 0;
    std::deque<TreasureHuntPieceDto> chessQueue;
    int curStepNum = 0;
    std::vector<eng::Ref<TreasureHuntChessItem>> bombPiece;
    eng::RoutineHandle pendingPass_;
};

}  // namespace game
