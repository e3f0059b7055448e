/*
 * Arranges the unlocked function buttons and plays the reveal of a new one. UpdateShow is the hub:
 * it collects the unlocked buttons, puts the first in the bottom slot, stacks the rest in the
 * upper group, then sizes and closes that group from the number stacked. Unlock events go through
 * OnUnlockNewButton, which queues Reveal for the main page, while two tutorial events call
 * UpdateShow directly. Layout, sliding and position lookup share the stacked count and the open
 * flag, so they depend on UpdateShow having run.
 */
#include "game/ui/RightBottomButtonMgr.h"

#include <exception>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/tween/Tweens.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/time/TimeMgr.h"
#include "game/core/util/parkObjIdEnum.h"
#include "game/core/windows/MainPageOccupyMgr.h"
#include "game/state/handlers/TutorialDataHandler.h"
#include "game/state/handlers/ZoneDataHandler.h"
#include "game/ui/IMainPageEffects.h"
#include "game/ui/IMainPageQueries.h"
#include "game/ui/RedPoint.h"
#include "game/ui/RedPointMgr.h"

namespace game {
namespace {

using Plain = eng::Delegate<>;

// Holds member pointers rather than bound delegates, so one constant table serves whichever
// manager instance is being set up or destroyed.
struct Subscription {
    PlainEvent EventMgr::*channel;
    void (RightBottomButtonMgr::*handler)();
};

// Init and OnDestroy both walk this table, so an event added here is subscribed and unsubscribed
// together.
const Subscription kSubscriptions[] = {
    {&EventMgr::unlockMaterialSystemEvent, &RightBottomButtonMgr::OnUnlockMaterialSystem},
    {&EventMgr::unlockOrderSystemEvent, &RightBottomButtonMgr::OnUnlockOrderSystem},
    {&EventMgr::unlockTreasureHunt, &RightBottomButtonMgr::OnUnlockTreasureHunt},
    {&EventMgr::tutorialTotalEnd, &RightBottomButtonMgr::OnTutorialTotalEnd},
    {&EventMgr::treasureHuntTutorialComplete, &RightBottomButtonMgr::OnFinishTreasureHuntTutorial},
    {&EventMgr::snowSculptureTutorialComplete, &RightBottomButtonMgr::OnFinishSnowSculptureTutorial},
};

}  // namespace

void RightBottomButtonMgr::Init() {
    // The layout starts from the current unlock state; the events subscribed below only report
    // later changes.
    UpdateShow();
    if (moreFunctionButton)
        moreFunctionButton->onClick.AddListener(Plain::Method(this, &RightBottomButtonMgr::OnMoreFunctionButtonClicked));
    auto& events = EventMgr::Instance();
    for (const auto& s : kSubscriptions) (events.*s.channel).AddListener(Plain::Method(this, s.handler));
}

void RightBottomButtonMgr::OnDestroy() {
    auto& events = EventMgr::Instance();
    for (const auto& s : kSubscriptions) (events.*s.channel).RemoveListener(Plain::Method(this, s.handler));
    SceneInstance<RightBottomButtonMgr>::OnDestroy();
}

void RightBottomButtonMgr::OnUnlockOrderSystem() { OnUnlockNewButton(RightBottomButtonType::Order); }
void RightBottomButtonMgr::OnUnlockMaterialSystem() { OnUnlockNewButton(RightBottomButtonType::Material); }
void RightBottomButtonMgr::OnUnlockTreasureHunt() { OnUnlockNewButton(RightBottomButtonType::TreasureHunt); }
// The book's reveal waits for the tutorial, but IsUnlocked asks only for the zone, so an
// UpdateShow run for another reason can place the button earlier.
void RightBottomButtonMgr::OnFinishSnowSculptureTutorial() { OnUnlockNewButton(RightBottomButtonType::IllustratedBook); }

// Each type has its own source of truth: feature queries, passed tutorials or an unlocked zone.
// Types without a case, such as Research, count as locked and so never enter the layout.
bool RightBottomButtonMgr::IsUnlocked(RightBottomButtonType type) {
    auto& queries = IMainPageQueries::Get();
    switch (type) {
        case RightBottomButtonType::Order: return queries.IsUnlockOrderSystem();
        case RightBottomButtonType::Material: return queries.IsUnlockMaterialSystem();
        case RightBottomButtonType::TreasureHunt: return queries.IsUnlockTreasureHunt();
        case RightBottomButtonType::FunctionCard: return TutorialDataHandler::Instance().HasTreasureHuntTutorialPass();
        case RightBottomButtonType::IllustratedBook:
            return ZoneDataHandler::Instance().IsZoneUnlock(parkObjIdEnum::SnowSculptureZone);
        case RightBottomButtonType::Setting: return TutorialDataHandler::Instance().CheckHasNewerTutorialPass();
        default: return false;
    }
}

// Keeps the order of rightBottomButtonList, which decides the layout: the first unlocked entry
// takes the bottom slot. Empty references are skipped, so the pointers in the result are non-null.
std::vector<RightBottomButtonBase*> RightBottomButtonMgr::GenerateUnlockedButtonList() {
    std::vector<RightBottomButtonBase*> list;
    for (auto& ref : rightBottomButtonList)
        if (RightBottomButtonBase* button = ref.Get(); button && IsUnlocked(button->ButtonType())) list.push_back(button);
    return list;
}

// The height at which the group counts as closed; open is 0. With two stacked buttons it is -2 *
// 100 + 10 = -190. The more button sits at 220 inside the group, so it ends at 30, and the same 30
// results for any count.
float RightBottomButtonMgr::ClosedY() const { return -_upperPartAlreadyHaveButtonNum * kButtonStep + 10; }

// Rebuilds the whole layout, and may be called again at any time because the count restarts at 0.
// It activates unlocked buttons but does not deactivate locked ones, which keep the state they
// had.
void RightBottomButtonMgr::UpdateShow() {
    _upperPartAlreadyHaveButtonNum = 0;
    const auto list = GenerateUnlockedButtonList();
    // Hidden first and shown again only once a second button exists, so with zero or one unlocked
    // button there is nothing to expand.
    if (moreFunctionButtonPart) moreFunctionButtonPart->gameObject().SetActive(false);
    if (list.empty()) return;
    SetButtonToBottomPart(*list[0]);
    list[0]->gameObject().SetActive(true);
    for (size_t i = 1; i < list.size(); ++i) {
        if (i == 1 && moreFunctionButtonPart) moreFunctionButtonPart->gameObject().SetActive(true);
        SetButtonToUpperPart(*list[i]);
        list[i]->gameObject().SetActive(true);
    }
    if (list.size() == 1) {
        SetBottomPartBottomImg(true);
        return;
    }
    // These steps read the final stacked count, so they must come after the loop.
    SetMoreButtonToUpperPart();
    SetUpperBottomImgLength();
    SetBottomPartBottomImg(false);
    // Position, flag and button scale describe the same closed state and are set together, without
    // a tween; if one were left out, the next tap would slide the wrong way or show the wrong
    // arrow.
    if (upperPartContent) upperPartContent->SetLocalPosition({0, ClosedY(), 0});
    _isShowMoreButton = false;
    if (moreFunctionButton) moreFunctionButton->transform().SetLocalScale({-1, -1, 1});
}

// Hangs the button's red dot under another parent dot, or under none. Types without a dot of their
// own return early.
void RightBottomButtonMgr::ChangeDotFatherLater(RightBottomButtonBase& button, RedPointPos father) {
    const RedPointPos dot = GetRedPointPosByRightBottomButtonType(button.ButtonType());
    if (dot == RedPointPos::None) return;
    // A dot that has not started yet (its button was hidden until now) registers later under the parent it
    // names, so it is given the new one at once; registered dots move below.
    for (RedPoint* own : button.gameObject().GetComponentsInChildren<RedPoint>(true))
        if (own->redPointPos == dot && !RedPointMgr::Instance().IsRegistered(own)) own->fatherPointPos = father;
    if (!TimeMgr::instance) return;
    // The callback captures only the two enum values, so it needs neither the button nor this
    // manager when it runs a frame later.
    TimeMgr::instance->NextFrameDo([dot, father] { RedPointMgr::Instance().ChangeFatherOfRedPoint(dot, father); });
}

void RightBottomButtonMgr::SetButtonToBottomPart(RightBottomButtonBase& button) {
    auto* rt = dynamic_cast<eng::RectTransform*>(&button.transform());
    if (rt && bottomPart) {
        rt->SetParent(&bottomPart->transform(), false);
        rt->SetAnchors({0.5f, 0.5f}, {0.5f, 0.5f});
        rt->SetLocalPosition({0, 0, 0});
    }
    // The bottom button is visible without opening the group, so its dot has no parent to report
    // to.
    ChangeDotFatherLater(button, RedPointPos::None);
}

void RightBottomButtonMgr::SetButtonToUpperPart(RightBottomButtonBase& button) {
    auto* rt = dynamic_cast<eng::RectTransform*>(&button.transform());
    if (rt && upperPartContent) {
        rt->SetParent(upperPartContent.Get(), false);
        rt->SetAnchors({0.5f, 0}, {0.5f, 0});
        // The count is read before it is raised: the first stacked button stands at 50, the second
        // at 150, the third at 250.
        rt->SetAnchoredPosition({0, _upperPartAlreadyHaveButtonNum * kButtonStep + 50});
    }
    ++_upperPartAlreadyHaveButtonNum;
    // A stacked button can be hidden in the closed group, so its dot reports to the more button's
    // dot.
    ChangeDotFatherLater(button, RedPointPos::MainPageMoreButton);
}

void RightBottomButtonMgr::SetMoreButtonToUpperPart() {
    if (!moreFunctionButtonPart || !upperPartContent) return;
    moreFunctionButtonPart->SetParent(upperPartContent.Get(), false);
    moreFunctionButtonPart->SetAnchors({0.5f, 0}, {0.5f, 0});
    // Goes one step above the last stacked button, less 30: with two stacked at 50 and 150, it
    // stands at 220.
    moreFunctionButtonPart->SetAnchoredPosition({0, _upperPartAlreadyHaveButtonNum * kButtonStep + 20});
}

void RightBottomButtonMgr::SetUpperBottomImgLength() {
    if (upperPartBottomImg) upperPartBottomImg->gameObject().SetActive(true);
    // Two stacked buttons give 2 * 100 + 65 = 265, which reaches past the more button at 220.
    if (upperPartContent)
        upperPartContent->SetSizeWithCurrentAnchors(eng::RectTransform::Axis::Vertical,
                                                    _upperPartAlreadyHaveButtonNum * kButtonStep + 65);
}

void RightBottomButtonMgr::SetBottomPartBottomImg(bool isOnlyOneButton) {
    if (bottomPartBottomImgOne) bottomPartBottomImgOne->gameObject().SetActive(false);
    if (bottomPartBottomImgMore) bottomPartBottomImgMore->gameObject().SetActive(!isOnlyOneButton);
}

// Toggles the group. The flag flips as soon as the slide starts, so it tells where the group is
// heading, not whether it has arrived.
void RightBottomButtonMgr::OnMoreFunctionButtonClicked() {
    if (!upperPartContent || !moreFunctionButton) return;
    // The state before the tap: true means this tap closes the group, back to ClosedY and the
    // flipped arrow.
    const bool open = _isShowMoreButton;
    moreFunctionButton->transform().SetLocalScale(open ? eng::Vector3{-1, -1, 1} : eng::Vector3::one());
    const eng::Vector3 target = open ? eng::Vector3{0, ClosedY(), 0} : eng::Vector3::zero();
    eng::Tweens::MoveLocal(*upperPartContent, target, showBtnGroupAnimDuration)->SetEase(eng::Ease::OutCubic);
    _isShowMoreButton = !_isShowMoreButton;
}

// An open group calls complete at once, inside this call. Otherwise the group starts opening and
// complete waits for the slide plus half a second, 1 s with the default duration.
void RightBottomButtonMgr::ShowBtnGroupForTutorial(Action complete) {
    if (_isShowMoreButton) {
        if (complete) complete();
        return;
    }
    OnMoreFunctionButtonClicked();
    if (TimeMgr::instance) TimeMgr::instance->DelayDo(showBtnGroupAnimDuration + 0.5f, std::move(complete));
}

RightBottomButtonBase* RightBottomButtonMgr::GetBtnByType(RightBottomButtonType type) {
    for (auto& ref : rightBottomButtonList)
        if (RightBottomButtonBase* button = ref.Get(); button && button->ButtonType() == type) return button;
    return nullptr;
}

// Gives the zero vector when the type is not unlocked or a needed reference is missing, so callers
// cannot tell that from a real position at the origin.
eng::Vector2 RightBottomButtonMgr::GetPositionOfButton(RightBottomButtonType buttonType) {
    const auto list = GenerateUnlockedButtonList();
    if (list.empty() || !windowMgrTransform) return {};
    if (list[0]->ButtonType() == buttonType) {
        if (!bottomPart) return {};
        const eng::Vector3 local = windowMgrTransform->InverseTransformPoint(bottomPart->transform().position());
        return {local.x, local.y};
    }
    for (size_t i = 1; i < list.size(); ++i) {
        if (list[i]->ButtonType() != buttonType) continue;
        const eng::Vector3 local = windowMgrTransform->InverseTransformPoint(list[i]->transform().position());
        // Assumes the group still stands at ClosedY and adds the distance it will travel: with two
        // stacked buttons, 200 - 10 = 190 cancels the closed -190. Called on an open group, it
        // would give a point 190 too high.
        return {local.x, local.y + _upperPartAlreadyHaveButtonNum * kButtonStep - 10};
    }
    return {};
}

eng::Vector3 RightBottomButtonMgr::GetPositionOfBottomPart() const {
    return bottomPart ? bottomPart->transform().position() : eng::Vector3{};
}

RedPointPos RightBottomButtonMgr::GetRedPointPosByRightBottomButtonType(RightBottomButtonType type) {
    switch (type) {
        case RightBottomButtonType::Order: return RedPointPos::OrderComplete;
        case RightBottomButtonType::Material: return RedPointPos::MaterialZoneMainPageButton;
        case RightBottomButtonType::TreasureHunt: return RedPointPos::HaveFreeTreasureHuntTimes;
        case RightBottomButtonType::IllustratedBook: return RedPointPos::IllustratedBookMainPageButton;
        default: return RedPointPos::None;
    }
}

std::string RightBottomButtonMgr::GetFunctionNameByRightBottomButtonType(RightBottomButtonType type) {
    const char* key = nullptr;
    switch (type) {
        case RightBottomButtonType::Order: key = "UI_UnlockNewFunction_Order"; break;
        case RightBottomButtonType::Material: key = "UI_UnlockNewFunction_Material"; break;
        case RightBottomButtonType::TreasureHunt: key = "UI_UnlockNewFunction_TreasureHunt"; break;
        case RightBottomButtonType::IllustratedBook: key = "UI_UnlockNewFunction_IllustratedBook"; break;
        default: return "";
    }
    return LocalizationMgr::Instance().GetTextStringInScript(key);
}

// Uses the enum value as the list index, unlike GetBtnByType, which compares types. The list must
// therefore follow the enum: TreasureHunt has to be entry 3, with the entries before it kept even
// if unused.
void RightBottomButtonMgr::OnUnlockNewButton(RightBottomButtonType type) {
    const int index = static_cast<int>(type);
    if (index < 0 || index >= static_cast<int>(rightBottomButtonList.size()) || !rightBottomButtonList[index]) {
        eng::Log::Error("function buttons: no button of type " + std::to_string(index) + " in the list; no reveal");
        return;
    }
    auto* image = rightBottomButtonList[index]->GetComponent<eng::Image>();
    std::shared_ptr<eng::Sprite> sprite = image ? image->sprite : nullptr;
    // The action may wait in the queue, so it holds a reference to the manager and checks it when
    // it runs. The sprite is taken now and travels with it.
    MainPageOccupyMgr::Instance().AddActionToQueue(
        MainPageOccupyActionType::UnlockRightBottomBtnEffect,
        [self = eng::Ref<RightBottomButtonMgr>(this), type, sprite] {
            if (RightBottomButtonMgr* mgr = self.Get()) mgr->Reveal(type, sprite);
        },
        false);
}

// An empty reason means the effect ended normally; any other text is logged. Either way the group
// becomes visible again.
void RightBottomButtonMgr::ShowGroupAfterReveal(const std::string& why) {
    if (!why.empty()) eng::Log::Error("function buttons: " + why + "; the group shows without its reveal");
    gameObject().SetActive(true);
}

// The reveal never holds the page: whatever fails, the group comes back.
void RightBottomButtonMgr::Reveal(RightBottomButtonType type, std::shared_ptr<eng::Sprite> sprite) {
    try {
        // The group stays hidden while the effect plays and returns through ShowGroupAfterReveal.
        gameObject().SetActive(false);
        UpdateShow();
        // With two or more unlocked buttons UpdateShow has just closed the group, so this starts
        // it opening. GetPositionOfButton below relies on that fresh closed position to work out
        // where the button will end.
        if (!_isShowMoreButton) OnMoreFunctionButtonClicked();
        const bool playing = IMainPageEffects::Get().PlayRightBottomButtonShowEffect(
            std::move(sprite), GetFunctionNameByRightBottomButtonType(type), GetPositionOfButton(type),
            [self = eng::Ref<RightBottomButtonMgr>(this)] {
                if (RightBottomButtonMgr* mgr = self.Get()) mgr->ShowGroupAfterReveal("");
            });
        // A refused effect is handled here, so that the group does not stay hidden waiting for its
        // end.
        if (!playing) ShowGroupAfterReveal("the reveal effect cannot play");
    } catch (const std::exception& e) {
        ShowGroupAfterReveal(std::string("the reveal failed (") + e.what() + ")");
    }
}

}  // namespace game
