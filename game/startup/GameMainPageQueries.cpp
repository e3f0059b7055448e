/*
 * Answers the main page's questions by asking the running systems at the moment of the call, so
 * nothing is cached and two calls in a row may differ. Most answers are plain forwards; the rest
 * join several values into one or turn a missing object into an empty answer. Managers held as
 * instance pointers may be absent, and then a query gives its negative answer and an action does
 * nothing. The one piece of state is the hint finger on the exclamation mark, which
 * ShowHintFingerOnMark sets and RemoveHintFingerOnMark clears.
 */
#include "game/startup/GameMainPageQueries.h"

#include <cstdint>

#include "game/features/events/AirplaneBubbleDataHandler.h"
#include "game/features/events/AirplaneBubbleMgr.h"
#include "game/features/events/AirplaneGiveMoneyEventMgr.h"
#include "game/features/events/HotSellMgr.h"
#include "game/features/events/PublicityBubbleDataHandler.h"
#include "game/features/events/PublicityBubbleMgr.h"
#include "game/features/events/SchoolGuestMgr.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/features/orders/orders/OrderSystemDataHandler.h"
#include "game/guests/GuestBadBehaviourMgr.h"
#include "game/guests/badbehaviour/BadBehaviourObj.h"
#include "game/park/camera/CameraFocusMgr.h"
#include "game/startup/MainTaskGoTos.h"
#include "game/treasurehunt/TreasureHuntDataHandler.h"
#include "game/tutorial/TutorialMgr.h"
#include "game/ui/BadBehaviourExclamationMark.h"
#include "game/ui/maintask/MainTaskFinger.h"

namespace game {
namespace {

// Seconds until the hint finger removes itself if nothing else has done so.
constexpr float kMarkFingerSeconds = 5;
// Together with the finger this names the tap listener, so adding and removing must both use it.
constexpr const char* kMarkTapToken = "GameMainPageQueries.markTap";

// Looked up afresh on each use, because the mark may be gone by the time a finger is taken down.
// Null when there is no mark or it has no button.
eng::Button* MarkButton() {
    BadBehaviourExclamationMark* mark = BadBehaviourExclamationMark::instance;
    return mark ? mark->GetComponent<eng::Button>() : nullptr;
}

// Pairs the bubbles gathered so far with the number the current level asks for. With 3 gathered
// and a level of 10 the result is {3, 10}; without a level config it is {3, 0}, so callers must
// expect a target of 0.
template <class Dto>
IMainPageQueries::GatherCount CountOf(const Dto& dto) {
    return {dto.bubbleNum, dto.curLevelConfig ? dto.curLevelConfig->bubbleNum : 0};
}

}  // namespace

bool GameMainPageQueries::IsUnlockOrderSystem() { return OrderSystemDataHandler::Instance().IsUnlockOrderSystem(); }

bool GameMainPageQueries::IsUnlockMaterialSystem() { return MaterialDataHandler::Instance().IsUnlockMaterialSystem(); }

bool GameMainPageQueries::IsUnlockTreasureHunt() { return TreasureHuntDataHandler::Instance().IsUnlockTreasureHunt(); }

bool GameMainPageQueries::HaveCompleteStateOrderInCurOrders() {
    return OrderSystemDataHandler::Instance().HaveCompleteStateOrderInCurOrders();
}

bool GameMainPageQueries::IsMaterialZoneUnlock(MaterialZoneIdEnum zone) {
    return MaterialDataHandler::Instance().IsMaterialZoneUnlock(zone);
}

bool GameMainPageQueries::IsMaterialZoneNoWorking(MaterialZoneIdEnum zone) {
    auto& materials = MaterialDataHandler::Instance();
    // Equal counts mean that no unlocked pit is busy: 3 of 3 gives true, 2 of 3 gives false. The
    // unlock test is needed because a locked zone with both counts at 0 would otherwise pass as
    // well.
    return materials.IsMaterialZoneUnlock(zone) &&
           materials.GetNotWorkingMaterialPitNum(zone) == materials.GetUnlockedMaterialPitNum(zone);
}

int GameMainPageQueries::GetFreeTreasureHuntStartsLeft() {
    // The call also reports the seconds until the next free start, which this query has no use
    // for.
    int64_t secToRecover = 0;
    return TreasureHuntDataHandler::Instance().GetFreeStartRemainTimesAndSecToRecover(secToRecover);
}

// Builds a snapshot from two handlers: the chest record gives the opened flag and the condition,
// the sculpture handler the current number. No chest record gives nullopt; a record without its
// config leaves the condition at the struct's default.
std::optional<IMainPageQueries::SculptureChest> GameMainPageQueries::GetSnowSculptureChest() {
    const auto dto = TreasureChestDataHandler::Instance().GetTreasureChestDtoById(TreasureChestIdEnum::SnowSculptureTreasure);
    if (!dto) return std::nullopt;
    SculptureChest chest;
    chest.isOpenedLastChest = dto->isOpenedLastChest;
    if (dto->TreasureChestConfig) chest.condition = dto->TreasureChestConfig->condition;
    chest.unlockedSculptures = SnowSculptureDataHandler::Instance().GetSnowSculptureCurNum();
    return chest;
}

IMainPageQueries::GatherCount GameMainPageQueries::GetAirplaneBubbles() {
    return CountOf(AirplaneBubbleDataHandler::Instance().GetAirplaneBubbleDto());
}

IMainPageQueries::GatherCount GameMainPageQueries::GetPublicityBubbles() {
    return CountOf(PublicityBubbleDataHandler::Instance().GetPublicityBubbleDto());
}

bool GameMainPageQueries::TryStartAirplaneEvent() { return AirplaneBubbleMgr::Instance().TryStartAirplaneEvent(); }

bool GameMainPageQueries::TryStartPublicityEvent() {
    return PublicityBubbleMgr::Instance().TryStartPublicityEvent();
}

void GameMainPageQueries::LookAtTheAirplane() {
    if (AirplaneGiveMoneyEventMgr::instance) AirplaneGiveMoneyEventMgr::instance->LookAtTheAirplane();
}

bool GameMainPageQueries::IsAirplaneNull() {
    // No event manager counts as no airplane, so the page gets a usable answer without testing for
    // the manager itself.
    return !AirplaneGiveMoneyEventMgr::instance || AirplaneGiveMoneyEventMgr::instance->IsAirplaneNull();
}

// An empty result means that nobody is misbehaving, which a progress of 0 could not tell apart
// from a misbehaviour that has just begun. ShowFingerOnFirstMisbehaviour asks for the same first
// object, so bar and finger agree as long as it stays first.
std::optional<float> GameMainPageQueries::GetFirstMisbehaviourProgress() {
    const BadBehaviourObj* first = GuestBadBehaviourMgr::Instance().GetFirstBehaviourObj();
    if (!first) return std::nullopt;
    return first->GetProgress();
}

void GameMainPageQueries::OnExclamationMarkClick() { GuestBadBehaviourMgr::Instance().OnExclamationMarkClick(); }

void GameMainPageQueries::ShowFingerOnFirstMisbehaviour() {
    if (BadBehaviourObj* first = GuestBadBehaviourMgr::Instance().GetFirstBehaviourObj())
        MainTaskGoTos::PointAtMisbehaviour(*first);
}

bool GameMainPageQueries::ShouldShowBadBehaviourSortTutorial() {
    return TutorialMgr::instance && TutorialMgr::instance->ShouldShowBadBehaviourSortTutorial();
}

// Draws with the mark; gone after 5 s, at the mark's next tap or when the mark hides.
void GameMainPageQueries::ShowHintFingerOnMark(eng::Transform& body) {
    // The old finger goes first, even if no new one can be shown, so that _fingerOnMark never
    // loses track of a finger still on the mark.
    RemoveHintFingerOnMark();
    if (!TutorialMgr::instance) return;
    MainTaskFinger* finger = TutorialMgr::instance->ShowMainTaskFinger<MainTaskFinger>();
    if (!finger) return;
    finger->SetPrent(&body, {0, 0, 0});
    finger->DestroyCanvasAndFollowParentSortingLayer();
    finger->SetAutoDestroy(kMarkFingerSeconds);
    _fingerOnMark = eng::Ref<MainTaskFinger>(finger);
    // Without a button the finger still leaves by its timer or through RemoveHintFingerOnMark.
    if (eng::Button* button = MarkButton()) {
        const eng::Ref<MainTaskFinger> ref(finger);
        // The listener holds a Ref rather than the raw pointer, since the timer may have removed
        // the finger before the tap comes; the tap then does nothing here.
        button->onClick.AddListener(eng::Delegate<>::Lambda(finger, kMarkTapToken, [ref] {
            MainTaskFinger* f = ref.Get();
            if (!f) return;
            // Removal passes an empty lambda, as finger and token identify the listener and not
            // its body. The listener takes itself off while it is running, so the lines after this
            // use the local f and not the captured ref.
            if (eng::Button* b = MarkButton()) b->onClick.RemoveListener(eng::Delegate<>::Lambda(f, kMarkTapToken, [] {}));
            f->Remove();
        }));
    }
}

void GameMainPageQueries::RemoveHintFingerOnMark() {
    MainTaskFinger* finger = _fingerOnMark.Get();
    // Cleared before the null test, so the member ends up empty on both paths and a second call
    // finds nothing to do.
    _fingerOnMark = {};
    if (!finger) return;
    if (eng::Button* button = MarkButton())
        button->onClick.RemoveListener(eng::Delegate<>::Lambda(finger, kMarkTapToken, [] {}));
    finger->Remove();
}

// At the object's own zoom (the material button's move to the gathering zone).
void GameMainPageQueries::FocusByParkObjId(int parkObjId) {
    if (CameraFocusMgr::instance) CameraFocusMgr::instance->FocusByParkObjId(parkObjId, nullptr, FocusLevelEnum::None);
}

void GameMainPageQueries::OnSchoolBubbleOrBusClick() { SchoolGuestMgr::Instance().OnBubbleOrBusClick(); }

bool GameMainPageQueries::IsInHotSell() { return HotSellMgr::Instance().isInHotSell; }

}  // namespace game
