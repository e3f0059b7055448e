/*
 * Holds the state of one tile: the engine objects it drives, which Reflect offers to a visitor by
 * name, the piece it was given, and Refs to its window and plate. Init has to run before taps
 * count, because OnNotView ignores them while either Ref is empty. After that the tile can be
 * shown and covered repeatedly until isTick turns true.
 */
#pragma once
#include "engine/anim/ParticleSystem.h"
#include "engine/anim/SkeletonGraphic.h"
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "game/treasurehunt/TreasureHuntPieceDto.h"

namespace game {

class TreasureHuntPlate;
class TreasureHuntWindow;

// One tile of a board: its face, its ice cover, and the tap that costs a step and sets the piece off.
class TreasureHuntChessItem : public eng::Component {
public:
    // Seconds from the tap until the blast or the Chaos animation starts; the pliers wait 0.3 s
    // longer.
    static constexpr float IceBrokenTime = 0.4f;
    static constexpr float RewardFlyDelay = 0.5f;

    eng::Ref<eng::Button> canViewBtn;
    eng::Ref<eng::Button> notViewBtn;
    eng::Ref<eng::Image> chessIcon;
    eng::Ref<eng::ParticleSystem> bombEffect;
    eng::Ref<eng::SkeletonGraphic> chickChessEffect;
    eng::Ref<eng::SkeletonGraphic> pliers;
    eng::Ref<eng::SkeletonGraphic> chaos;

    TreasureHuntPieceDto data;
    // Set by an accepted tap or by SetBombNotExplodeIcon and never reset in this class.
    bool isTick = false;

    template <class V>
    void Reflect(V& v) {
        v("canViewBtn", canViewBtn);
        v("notViewBtn", notViewBtn);
        v("chessIcon", chessIcon);
        v("bombEffect", bombEffect);
        v("chickChessEffect", chickChessEffect);
        v("pliers", pliers);
        v("chaos", chaos);
    }

    void Init(const TreasureHuntPieceDto& piece, TreasureHuntWindow* facade, TreasureHuntPlate* plate);
    void SetCanView();
    void SetChessIconImg(const std::string& imgName, bool material);
    void OnNotView();
    void SetCanViewAward();
    void SetCanViewBtnEffect();
    void SetNotViewAward();
    void SetBombNotExplodeIcon();
    // Reads the active flag of the cover itself, so a tile without a cover button counts as open.
    bool IsCovered() const;

private:
    void OnBomb(TreasureHuntWindow& window, TreasureHuntPlate& plate);
    void OnReward(TreasureHuntWindow& window, TreasureHuntPlate& plate);
    void OnFunction(TreasureHuntWindow& window, TreasureHuntPlate& plate);
    void HideIcon();
    void After(float seconds, std::function<void()> action);

    eng::Ref<TreasureHuntWindow> facade_;
    eng::Ref<TreasureHuntPlate> plate_;
};

}  // namespace game
