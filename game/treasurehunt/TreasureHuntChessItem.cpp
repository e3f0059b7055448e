/*
 * Runs one tile from its setup through a single opening tap to the effect of the piece beneath.
 * Init fills the tile and hooks OnNotView to the cover button; OnNotView opens the face and hands
 * over to OnBomb, OnReward or OnFunction. These change the window and the plate at once and leave
 * most visuals to delayed callbacks. isTick marks a tile as finished with, which blocks further
 * taps and covering it again. The callbacks reach the tile, window and plate through Refs that are
 * tested before use, since any of them may be gone by then.
 */
#include "game/treasurehunt/TreasureHuntChessItem.h"

#include "engine/core/GameObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/PathConfig.h"
#include "game/core/time/DelayUtil.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/treasurehunt/TreasureHuntAwardList.h"
#include "game/treasurehunt/TreasureHuntPlate.h"
#include "game/treasurehunt/TreasureHuntServices.h"
#include "game/treasurehunt/TreasureHuntSkeleton.h"
#include "game/treasurehunt/TreasureHuntWindow.h"

namespace game {
namespace {

void Sound(EffectSoundEnum sound) {
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(sound, 1);
}

// An unknown item id gives an empty name, which SetChessIconImg turns into a hidden icon.
std::string ItemImg(int itemId) {
    const auto* config = ItemConfigMgr::Instance().GetItemConfigById(itemId);
    return config ? config->img : std::string();
}

}  // namespace

// Runs the action only if the tile still resolves through its Ref when the delay ends. That is why
// the actions passed in may capture this directly.
void TreasureHuntChessItem::After(float seconds, std::function<void()> action) {
    eng::Ref<TreasureHuntChessItem> self(this);
    DelayUtil::DelayToDo(*this, seconds, [self, action = std::move(action)] {
        if (self.Get()) action();
    });
}

void TreasureHuntChessItem::Init(const TreasureHuntPieceDto& piece, TreasureHuntWindow* facade, TreasureHuntPlate* plate) {
    data = piece;
    facade_ = facade;
    plate_ = plate;
    // Registers bomb tiles with the plate; OnBomb passes the same pointer to RemoveBomb once the
    // tile has been opened.
    if (data.IsBomb() && plate) plate->AddBombPiece(this);
    SetCanView();
    if (eng::Button* cover = notViewBtn.Get())
        cover->onClick.AddListener(eng::Delegate<>::Method(this, &TreasureHuntChessItem::OnNotView));
}

void TreasureHuntChessItem::SetCanView() {
    using Type = TreasureHuntPieceTypeEnum;
    // A bomb also changes the picture of the face button itself, while the other kinds touch only
    // the icon.
    if (data.pieceType == Type::BombPiece) {
        if (eng::Button* face = canViewBtn.Get())
            if (auto* img = face->gameObject().GetComponent<eng::Image>())
                CommonClassExtension::SetTreasureHuntAwardIcon(img, "card_red", {});
        SetChessIconImg("bomb", false);
        return;
    }
    if (data.pieceType == Type::RewardPiece) {
        // The second argument picks the folder: material pictures come from the gather material
        // path, the other rewards from the treasure hunt award path.
        switch (data.rewardPieceType) {
            case TreasureHuntRewardPieceTypeEnum::Material: SetChessIconImg(ItemImg(data.rewardPieceItemId), true); return;
            case TreasureHuntRewardPieceTypeEnum::SnowSculpture:
                SetChessIconImg(TreasureHuntServices::Get().GetSnowSculptureImg(data.rewardPieceItemId), false);
                return;
            case TreasureHuntRewardPieceTypeEnum::Coin: SetChessIconImg("earnings", false); return;
            default: SetChessIconImg("", false); return;
        }
    }
    // A blank function piece passes an empty name on purpose, so its opened face stays without an
    // icon.
    bool blank = data.functionPieceId == TreasureHuntFunctionPieceIdEnum::Blank;
    SetChessIconImg(blank ? std::string() : data.img, false);
}

// A missing picture name shows no icon.
void TreasureHuntChessItem::SetChessIconImg(const std::string& imgName, bool material) {
    eng::Image* icon = chessIcon.Get();
    if (!icon) return;
    // Activity is set both ways, so giving a name again brings back an icon that an empty name or
    // HideIcon had switched off.
    icon->gameObject().SetActive(!imgName.empty());
    if (imgName.empty()) return;
    std::string folder = material ? PathConfig::gatherMaterialImagePath : PathConfig::treasureHuntAwardPath;
    CommonClassExtension::SetSpriteAsyncByPath(icon, folder + imgName);
}

bool TreasureHuntChessItem::IsCovered() const {
    const eng::Button* cover = notViewBtn.Get();
    return cover && cover->gameObject().activeSelf();
}

void TreasureHuntChessItem::OnNotView() {
    TreasureHuntWindow* window = facade_.Get();
    TreasureHuntPlate* plate = plate_.Get();
    // SetStepNumTxt stands last so that short-circuiting keeps it from being called for a tap the
    // earlier tests already reject. A true result from it rejects the tap as well, and isTick then
    // stays false.
    if (!window || !plate || isTick || window->isUnChuessFunc || plate->SetStepNumTxt()) return;
    // Set before any effect starts, so a second tap during the opening animation returns early.
    isTick = true;
    SetCanViewBtnEffect();
    Sound(EffectSoundEnum::TreasureHuntClickIce);
    switch (data.pieceType) {
        case TreasureHuntPieceTypeEnum::BombPiece: OnBomb(*window, *plate); break;
        case TreasureHuntPieceTypeEnum::RewardPiece: OnReward(*window, *plate); break;
        case TreasureHuntPieceTypeEnum::FunctionPiece: OnFunction(*window, *plate); break;
        // PassLevelDetection is called once for each accepted tap; the three handlers do it
        // themselves, so only other piece types need it here.
        default: plate->PassLevelDetection(); break;
    }
}

void TreasureHuntChessItem::OnBomb(TreasureHuntWindow& window, TreasureHuntPlate& plate) {
    LogUtil::Log("点击到了炸弹");
    // Both flags are raised before PassLevelDetection is called, so whatever it reads from the
    // window already shows the lost game. isUnChuessFunc also makes the other tiles of this window
    // ignore taps, and this class never lowers it.
    window.isUnChuessFunc = true;
    window.isGameOver = true;
    plate.RemoveBomb(this);
    window.SetNotTickMask(true);
    plate.PassLevelDetection();
    After(IceBrokenTime, [this] {
        eng::ParticleSystem* blast = bombEffect.Get();
        if (blast) {
            blast->gameObject().SetActive(true);
            blast->Play();
        }
        Sound(EffectSoundEnum::TreasureHuntBomb);
        HideIcon();
        // Nested in the first delay, so the lose window comes 0.4 s plus the length of the blast
        // after the tap. A tile without a blast effect uses a delay of 0 and still reaches the
        // lose window. The mask is taken down first.
        After(blast ? blast->duration() : 0, [this] {
            if (TreasureHuntWindow* w = facade_.Get()) {
                w->SetNotTickMask(false);
                w->SetGameLoseWindow();
            }
        });
    });
}

void TreasureHuntChessItem::OnReward(TreasureHuntWindow& window, TreasureHuntPlate& plate) {
    Sound(EffectSoundEnum::TreasureHuntGetStar);
    // The award goes to the list at once and only its display waits for the flight, so a tile that
    // disappears during the delay does not lose it.
    if (TreasureHuntAwardList* list = window.awardList.Get())
        list->GetChessAward(data.rewardPieceType, data.rewardPieceItemNum, data.rewardPieceItemId);
    eng::Ref<eng::Transform> vessel(window.GetAwardVesselByAwardEnum(data.rewardPieceType));
    After(RewardFlyDelay, [this, vessel] {
        std::shared_ptr<eng::Sprite> sprite = chessIcon ? chessIcon->sprite : nullptr;
        HideIcon();
        // Without a vessel the flight ends where it starts, at the tile. Coins fly as ten copies
        // and other rewards as one, whatever amount the piece is worth.
        eng::Vector3 to = vessel ? vessel->position() : transform().position();
        int copies = data.rewardPieceType == TreasureHuntRewardPieceTypeEnum::Coin ? 10 : 1;
        eng::Ref<TreasureHuntChessItem> self(this);
        eng::Ref<TreasureHuntWindow> window = facade_;
        auto type = data.rewardPieceType;
        // The flight can outlast the tile, so its callbacks use their own Refs to the vessel and
        // the window and copy the reward type instead of reading data.
        TreasureHuntServices::Get().PlayFlyGainEffect(
            sprite, transform().position(), to, copies,
            [vessel] {
                if (eng::Transform* v = vessel.Get()) TreasureHuntServices::Get().PlayBreathEffect(v);
            },
            [window, type] {
                if (TreasureHuntWindow* w = window.Get(); w && w->awardList) w->awardList->RefreshViewAwardToGetChessAward(type);
            },
            {});
    });
    plate.PassLevelDetection();
}

void TreasureHuntChessItem::OnFunction(TreasureHuntWindow& window, TreasureHuntPlate& plate) {
    Sound(EffectSoundEnum::TreasureHuntGetItem);
    switch (data.functionPieceId) {
        case TreasureHuntFunctionPieceIdEnum::AddOneStep: {
            // The limit rises before PassLevelDetection runs at the end of this method, so that
            // call already finds the extra step: with needStep at 10 it sees 11.
            window.needStep += 1;
            window.SetMaxStepNumTxt(true);
            std::shared_ptr<eng::Sprite> sprite = chessIcon ? chessIcon->sprite : nullptr;
            HideIcon();
            eng::Ref<TreasureHuntWindow> ref(&window);
            eng::Vector3 to = window.maxStepTxt ? window.maxStepTxt->transform().position() : transform().position();
            TreasureHuntServices::Get().PlayAddMovesEffect(sprite, transform().position(), to, [ref] {
                if (TreasureHuntWindow* w = ref.Get()) w->StepNumBounceEffect();
            });
            break;
        }
        case TreasureHuntFunctionPieceIdEnum::RemoveOneBomb:
            // No tile is named here, unlike in OnBomb, so the plate decides which bomb goes. The
            // plate is changed at once, while the pliers follow 0.7 s after the tap (0.4 + 0.3).
            plate.RemoveBomb(nullptr);
            After(IceBrokenTime + 0.3f, [this] {
                HideIcon();
                eng::Ref<eng::SkeletonGraphic> anim = pliers;
                TreasureHuntSkeleton::PlayOnce(anim.Get(), "animation", [anim] {
                    if (anim) anim->gameObject().SetActive(false);
                });
            });
            break;
        case TreasureHuntFunctionPieceIdEnum::Chaos:
            // Taps are blocked from here on, and the end of the animation does not release them:
            // the callback hides the effect and hands control to the plate through TryStartChai.
            window.isUnChuessFunc = true;
            window.SetNotTickMask(true);
            After(IceBrokenTime, [this] {
                HideIcon();
                eng::Ref<TreasureHuntChessItem> self(this);
                TreasureHuntSkeleton::PlayOnce(chaos.Get(), "animation3", [self] {
                    TreasureHuntChessItem* tile = self.Get();
                    if (!tile) return;
                    if (tile->chaos) tile->chaos->gameObject().SetActive(false);
                    if (TreasureHuntPlate* p = tile->plate_.Get()) p->TryStartChai();
                });
            });
            break;
        default: break;
    }
    plate.PassLevelDetection();
}

void TreasureHuntChessItem::HideIcon() {
    if (eng::Image* icon = chessIcon.Get()) icon->gameObject().SetActive(false);
}

// Opens the tile without touching isTick, so a tile shown this way can still be covered again by
// SetNotViewAward.
void TreasureHuntChessItem::SetCanViewAward() {
    if (eng::Button* face = canViewBtn.Get()) face->gameObject().SetActive(true);
    if (eng::Button* cover = notViewBtn.Get()) cover->gameObject().SetActive(false);
    eng::Image* icon = chessIcon.Get();
    if (!icon) return;
    // Starting from zero makes the icon pop up: it grows to 1.1 in 0.2 s and settles at 1 in
    // another 0.13 s, since appended tweens run one after the other.
    icon->transform().SetLocalScale({0, 0, 0});
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(eng::Tweens::Scale(icon->transform(), {1.1f, 1.1f, 1.1f}, 0.2f));
    sequence->Append(eng::Tweens::Scale(icon->transform(), {1, 1, 1}, 0.13f));
}

// The reveal for a real tap: SetCanViewAward plus the breaking ice and a bounce of the face. The
// bounce takes 0.19 s in a sequence of its own and runs beside the 0.33 s pop of the icon.
void TreasureHuntChessItem::SetCanViewBtnEffect() {
    SetCanViewAward();
    eng::Ref<eng::SkeletonGraphic> ice = chickChessEffect;
    TreasureHuntSkeleton::PlayOnce(ice.Get(), "1", [ice] {
        if (ice) ice->gameObject().SetActive(false);
    });
    eng::Button* face = canViewBtn.Get();
    if (!face) return;
    auto sequence = eng::Tweens::NewSequence();
    sequence->Append(eng::Tweens::Scale(face->transform(), {0.9f, 0.9f, 0.9f}, 0.07f));
    sequence->Append(eng::Tweens::Scale(face->transform(), {1.05f, 1.05f, 1.05f}, 0.05f));
    sequence->Append(eng::Tweens::Scale(face->transform(), {1, 1, 1}, 0.07f));
}

// Covers the tile again once the ice animation has finished; until then the face stays visible and
// the cover inactive. The isTick test here only spares finished tiles the animation, so the
// callback has to test again.
void TreasureHuntChessItem::SetNotViewAward() {
    if (isTick) return;
    eng::Ref<TreasureHuntChessItem> self(this);
    TreasureHuntSkeleton::PlayOnce(chickChessEffect.Get(), "0", [self] {
        TreasureHuntChessItem* tile = self.Get();
        if (!tile) return;
        if (tile->chickChessEffect) tile->chickChessEffect->gameObject().SetActive(false);
        // A tile opened while its ice was forming stays open.
        if (tile->isTick) return;
        if (eng::Button* face = tile->canViewBtn.Get()) face->gameObject().SetActive(false);
        if (eng::Button* cover = tile->notViewBtn.Get()) cover->gameObject().SetActive(true);
    });
}

// Closes the tile to taps and to covering, then swaps its icon. The new icon stays for 1.48 s and
// shrinks away in 0.5 s, so it is gone after about 2 s.
void TreasureHuntChessItem::SetBombNotExplodeIcon() {
    isTick = true;
    SetChessIconImg("bomb1", false);
    After(1.48f, [this] {
        eng::Image* icon = chessIcon.Get();
        if (!icon) return;
        // The icon's object gets its own Ref because the tween may complete after the tile is
        // gone.
        eng::Ref<eng::GameObject> go(&icon->gameObject());
        eng::Tweens::Scale(icon->transform(), {0, 0, 0}, 0.5f)->SetEase(eng::Ease::InExpo).OnComplete([go] {
            if (eng::GameObject* g = go.Get()) g->SetActive(false);
        });
    });
}

}  // namespace game
