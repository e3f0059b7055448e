/*
 * Connects the treasure hunt to ads, analytics, sculpture data and visual effects, so that the
 * hunt depends only on its interface. Ad and analytics calls are direct forwards, with plain ints
 * turned into the enums of the services. Effects go to EffectMgr when there is one, with the
 * hunt's actions wrapped by Call; otherwise Later delivers them through the main thread queue.
 * Hunt logic that waits for a completion therefore goes on even when nothing is drawn.
 */
#include "game/startup/GameTreasureHuntServices.h"

#include "game/core/config/SnowSculptureConfigMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/effects/EffectMgr.h"
#include "game/effects/EffectSeams.h"
#include "game/features/orders/collections/IllustratedBookDataHandler.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/services/AdMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/ui/RightBottomButtonMgr.h"

namespace game {
namespace {

// A completion for the effect service; the hunt's own callbacks are bound to their window or tile already.
EffectCallback Call(ITreasureHuntServices::Action action) {
    // An empty action becomes an empty callback; wrapping it would give the effect service a
    // callback that looks set but has nothing to run.
    if (!action) return {};
    return EffectCallback::Static("hunt effect", std::move(action));
}

// Without an effect service the callbacks arrive in the next frame, never within the call.
void Later(ITreasureHuntServices::Action action) {
    // The delay spares callers from being re-entered: code after the effect call has run before
    // its completion arrives, as it would with a real effect.
    if (action) TimeMgr::HandleInMainThread(std::move(action));
}

// Turns a world position into the main page's local space, which the fly effects take for their
// end points.
eng::Vector3 OnMainPage(eng::Vector3 world) { return EffectSeams::MainPage().WorldToLocalPos(world); }

}  // namespace

void GameTreasureHuntServices::WatchRewardAd(int adBtnPos, Action success, Action fail) {
    // The cast checks no range, so the caller must pass a number that AdBtnPosEnum knows.
    // HuntResult asks the same of its argument.
    AdMgr::Instance().WatchRewardAd(static_cast<AdBtnPosEnum>(adBtnPos), std::move(success), std::move(fail));
}

void GameTreasureHuntServices::OpenHuntWindow() { AnalysisMgr::Instance().OpenHuntWindow(); }
void GameTreasureHuntServices::UseHuntCardTimes() { AnalysisMgr::Instance().UseHuntCardTimes(); }
void GameTreasureHuntServices::CompleteHuntTimes(int times) { AnalysisMgr::Instance().CompleteHuntTimes(times); }
void GameTreasureHuntServices::HuntResult(int huntResult) {
    AnalysisMgr::Instance().HuntResult(static_cast<HuntResultEnum>(huntResult));
}
void GameTreasureHuntServices::HuntGoButtonShow() { AnalysisMgr::Instance().HuntGoButtonShow(); }
void GameTreasureHuntServices::HuntGoButtonClicked() { AnalysisMgr::Instance().HuntGoButtonClicked(); }
void GameTreasureHuntServices::HuntReviveButtonShow() { AnalysisMgr::Instance().HuntReviveButtonShow(); }
void GameTreasureHuntServices::HuntReviveButtonClicked() { AnalysisMgr::Instance().HuntReviveButtonClicked(); }

std::string GameTreasureHuntServices::GetSnowSculptureImg(int sculptureId) {
    const auto* config = SnowSculptureConfigMgr::Instance().GetSnowSculptureConfigById(sculptureId);
    // An unknown id gives an empty string, so the caller has to allow for a sculpture without a
    // picture.
    return config ? config->img : std::string();
}

void GameTreasureHuntServices::ResetSnowSculptures() {
    SnowSculptureDataHandler::Instance().DefaultSnowSculpture();
    TreasureChestDataHandler::Instance().DefaultChest();
    // Comes last, so whatever the statistics read of sculptures and chest is already in its reset
    // state.
    IllustratedBookDataHandler::Instance().UpdateSnowSculptureStatisticalDTO();
}

void GameTreasureHuntServices::PlayPassLevelAwardEffect(const TreasureHuntClearanceRewardDto& reward,
                                                        ViewAwardType mode, eng::Transform* target, Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayTreasureHuntPassLevelViewCurAwardEffect(reward, target, mode, Call(std::move(complete)));
    else
        Later(std::move(complete));
}

void GameTreasureHuntServices::PlayFlyGainEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from,
                                                 eng::Vector3 to, int num, Action eachArrive, Action firstArrive,
                                                 Action complete) {
    EffectMgr* effects = EffectMgr::instance;
    if (!effects) {
        // Stands in for the whole flight. With num 3 eachArrive runs three times, then firstArrive
        // once, then complete; with num 0 only complete runs. The actions are captured by copy
        // because the lambda runs after this method has returned.
        Later([num, eachArrive, firstArrive, complete] {
            for (int i = 0; i < num; ++i)
                if (eachArrive) eachArrive();
            if (num > 0 && firstArrive) firstArrive();
            if (complete) complete();
        });
        return;
    }
    effects->PlayFlyOneHuntGameGainEffect(OnMainPage(from), OnMainPage(to), std::move(sprite), num, false,
                                          Call(std::move(complete)), Call(std::move(eachArrive)),
                                          Call(std::move(firstArrive)), 1);
}

// The positions are handed on as they come, while PlayFlyGainEffect first converts its own to the
// main page's local space.
void GameTreasureHuntServices::PlayAddMovesEffect(std::shared_ptr<eng::Sprite> sprite, eng::Vector3 from,
                                                  eng::Vector3 to, Action complete) {
    if (EffectMgr* effects = EffectMgr::instance)
        effects->PlayTreasureHuntAddMovesEffect(std::move(sprite), from, to, Call(std::move(complete)));
    else
        Later(std::move(complete));
}

// Purely visual and without a completion, so a missing effect service needs no fallback. The two
// flights are independent: a null sprite leaves out its own flight only.
void GameTreasureHuntServices::PlayEndFlights(std::shared_ptr<eng::Sprite> coin, std::shared_ptr<eng::Sprite> material) {
    EffectMgr* effects = EffectMgr::instance;
    if (!effects) return;
    IEffectMainPage& page = EffectSeams::MainPage();
    if (coin)
        effects->PlayFlyHuntGameGainEffect(page.WorldToLocalPos(page.GetCoinImgPos()), std::move(coin), true, {},
                                           EffectCallback::Static("coin counter pulse",
                                                                  [] { EffectSeams::MainPage().PlayCoinScaleEffect(); }),
                                           1);
    RightBottomButtonMgr* buttons = RightBottomButtonMgr::instance;
    // The material flies to the bottom button group, so without that manager there is no target
    // and the flight is left out.
    if (material && buttons)
        effects->PlayFlyHuntGameGainEffect(page.WorldToLocalPos(buttons->GetPositionOfBottomPart()),
                                           std::move(material), false, {}, {}, 1);
}

void GameTreasureHuntServices::PlayBreathEffect(eng::Transform* target) {
    if (EffectMgr* effects = EffectMgr::instance) effects->PlayBreathEffect(target, {}, kVesselBreathScale);
}

}  // namespace game
