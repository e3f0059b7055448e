/*
 * Runs the sculpture page: Init takes one list of snapshots, builds a cell from each and then
 * draws the chest's state. SetSchedule is the central refresh; it compares the unlocked count with
 * the chest's current condition and decides whether the award button is hidden, still or wiggling.
 * A press on the award button goes to TreasureChestDataHandler, which checks and pays; the page
 * then either refreshes itself or opens the bubble with the reward. Both bubble animations share
 * one tween, and Close stops the running animations before the hub is shown again.
 */
#include "game/features/orders/collections/SnowSculptureIllustratedBookWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "engine/tween/Tweens.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/collections/IllustratedBookWindow.h"
#include "game/features/orders/collections/SnowSculptureDataHandler.h"
#include "game/features/orders/collections/SnowSculptureIllustratedBookContentWindow.h"
#include "game/features/orders/collections/TreasureChestDataHandler.h"
#include "game/ui/help/RuleExplainWindow.h"

namespace game {

namespace {

constexpr auto kChest = TreasureChestIdEnum::SnowSculptureTreasure;
constexpr float kBubbleSeconds = 0.25f;

}  // namespace

// Adds a listener to each button and appends cells without clearing earlier ones, so it is meant
// to run once per window. If the handler has no list, the page simply has no cells.
void SnowSculptureIllustratedBookWindow::Init(IllustratedBookWindow* hub) {
    facade = eng::Ref<IllustratedBookWindow>(hub);
    snowSculptureData = SnowSculptureDataHandler::Instance().GetAllSnowSculptureDto().value_or(
        std::vector<SnowSculptureDto>{});
    using Self = SnowSculptureIllustratedBookWindow;
    if (helpBtn) helpBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnHelp));
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnClose));
    if (awardBtn) awardBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::OnAward));
    if (bubbleMaskBtn) bubbleMaskBtn->onClick.AddListener(eng::Delegate<>::Method(this, &Self::CloseBubble));
    if (snowSculptureItem && snowSculptureItemParent)
        for (const auto& dto : snowSculptureData) {
            eng::GameObject* copy =
                eng::TemplateInstantiator::Instantiate(snowSculptureItem->gameObject(), snowSculptureItemParent.Get());
            auto* cell = copy ? copy->GetComponent<SnowSculptureItem>() : nullptr;
            // A copy without the cell component is skipped, so the remaining sculptures still get
            // their cells.
            if (!cell) continue;
            cell->Init(dto, this);
            items.emplace_back(cell);
        }
    SetRedPoint(TreasureChestDataHandler::Instance().ShouldShowCanOpenChestRedPoint());
    SetSchedule();
}

// Redraws the progress text, the bar and the award button. It has to run again after each opening,
// because the chest then moves to another level with its own condition or is finished.
void SnowSculptureIllustratedBookWindow::SetSchedule() {
    const int cur = SnowSculptureDataHandler::Instance().GetSnowSculptureCurNum();
    std::optional<TreasureChestDto> chest = TreasureChestDataHandler::Instance().GetTreasureChestDtoById(kChest);
    // Starting from the current count makes a finished or absent chest read as complete: with 12
    // sculptures the text is "12/12". An unfinished chest with a condition of 20 gives "12/20" and
    // a bar of 0.6.
    int target = cur;
    if (!chest)
        LogUtil::LogErr("雪雕图鉴未获取到宝箱, 按已完成显示");
    else if (!chest->isOpenedLastChest && chest->TreasureChestConfig)
        target = chest->TreasureChestConfig->condition;
    if (scheduleTxt) scheduleTxt->SetText(std::to_string(cur) + "/" + std::to_string(target));
    // Dividing only while the count is below the target caps the bar at full and also avoids a
    // division by zero when both are 0.
    if (scheduleImg)
        scheduleImg->fillAmount = cur < target ? static_cast<float>(cur) / static_cast<float>(target) : 1.0f;
    const bool finished = !chest || chest->isOpenedLastChest;
    if (finished) {
        StopChest();
        SetIsNotAward();
        return;
    }
    SetTreasureChestState(cur, target);
}

// Ends the wiggle and puts the button upright, since a sequence stopped halfway through a punch
// can leave it tilted. It does nothing harmful when no wiggle is running.
void SnowSculptureIllustratedBookWindow::StopChest() {
    if (lockIconRotation) lockIconRotation->Kill();
    lockIconRotation = nullptr;
    if (awardBtn) awardBtn->transform().SetLocalEulerAngles({0, 0, 0});
}

void SnowSculptureIllustratedBookWindow::SetIsNotAward() {
    if (awardBtn) awardBtn->gameObject().SetActive(false);
}

void SnowSculptureIllustratedBookWindow::SetTreasureChestState(int curNum, int totalNum) {
    // Stopping the old sequence first keeps repeated refreshes from stacking several wiggles on
    // the same button.
    StopChest();
    // SetSchedule has already handled a finished chest; this check covers direct calls.
    if (TreasureChestDataHandler::Instance().IsOpenedLastChest(kChest)) {
        SetIsNotAward();
        return;
    }
    if (curNum < totalNum || !awardBtn) return;
    lockIconRotation = eng::Tweens::NewSequence();
    // One round is a pause of 1 s and a punch of 0.5 s, repeated without end until StopChest kills
    // it.
    lockIconRotation->AppendInterval(1);
    lockIconRotation->Append(eng::Tweens::PunchRotation(awardBtn->transform(), {0, 0, 15}, 0.5f, 10, 1));
    lockIconRotation->SetLoops(-1);
}

void SnowSculptureIllustratedBookWindow::OnAward() {
    // The handler has already advanced the chest, granted the awards and saved when this succeeds,
    // so what follows is display only. A refusal of whatever kind leads to the bubble.
    DataHandlerCallResult opened = TreasureChestDataHandler::Instance().TryOpenChest(kChest);
    if (!opened.result) {
        OpenBubble();
        return;
    }
    // The coins fly from the award button, or from the window's own position if there is no
    // button.
    eng::Vector3 from = awardBtn ? awardBtn->transform().position() : transform().position();
    OrdersServices::Get().PlayFlyCoinToCoinUIEffect(from, {});
    SetRedPoint(TreasureChestDataHandler::Instance().ShouldShowCanOpenChestRedPoint());
    SetSchedule();
    LogUtil::Log("领取成功");
}

// Shows the first award of the chest's current level, which is the one the next opening would pay.
// Without a chest, a config or an award the amount stays an empty text.
void SnowSculptureIllustratedBookWindow::OpenBubble() {
    if (!bubble) return;
    std::optional<TreasureChestDto> chest = TreasureChestDataHandler::Instance().GetTreasureChestDtoById(kChest);
    std::string amount;
    if (chest && chest->TreasureChestConfig && !chest->TreasureChestConfig->awards.empty())
        amount = chest->TreasureChestConfig->awards.front().num.GetShowString();
    if (bubbleTxt) bubbleTxt->SetText(LocalizationMgr::GetText("Unit_MinNoAdd", {amount}));
    bubble->gameObject().SetActive(true);
    if (bubbleMaskBtn) bubbleMaskBtn->gameObject().SetActive(true);
    // A closing animation may still be shrinking the bubble; both would otherwise drive the same
    // scale.
    if (tw) tw->Kill();
    bubble->SetLocalScale({0, 0, 0});
    tw = eng::Tweens::Scale(*bubble, {1, 1, 1}, kBubbleSeconds);
    tw->SetEase(eng::Ease::OutBack);
}

// Shrinks the bubble first and hides it and its mask when the tween completes, so the mask stays
// active during the animation.
void SnowSculptureIllustratedBookWindow::CloseBubble() {
    if (!bubble) return;
    if (tw) tw->Kill();
    // The tween may outlive the page, so its callback holds a reference that it checks instead of
    // a bare pointer.
    eng::Ref<SnowSculptureIllustratedBookWindow> self(this);
    tw = eng::Tweens::Scale(*bubble, {0, 0, 0}, kBubbleSeconds);
    tw->SetEase(eng::Ease::InBack);
    tw->OnComplete([self] {
        SnowSculptureIllustratedBookWindow* page = self.Get();
        if (!page) return;
        if (page->bubble) page->bubble->gameObject().SetActive(false);
        if (page->bubbleMaskBtn) page->bubbleMaskBtn->gameObject().SetActive(false);
    });
}

void SnowSculptureIllustratedBookWindow::OnHelp() {
    if (!WindowMgr::instance) return;
    WindowMgr::instance->ShowAsync<RuleExplainWindow>("RuleExplainWindow", [](RuleExplainWindow* window) {
        if (window) window->Init(RuleType::SnowSculpture);
    });
}

// Called by a cell when an unlocked sculpture is tapped. The window arrives later, so the snapshot
// is captured by value and the page is checked again before it is handed to Init.
void SnowSculptureIllustratedBookWindow::OpenContent(const SnowSculptureDto& data) {
    if (!WindowMgr::instance) return;
    eng::Ref<SnowSculptureIllustratedBookWindow> self(this);
    WindowMgr::instance->ShowAsync<SnowSculptureIllustratedBookContentWindow>(
        "SnowSculptureIllustratedBookContentWindow", [self, data](SnowSculptureIllustratedBookContentWindow* window) {
            if (window && self) window->Init(data, self.Get());
        });
}

void SnowSculptureIllustratedBookWindow::Close() {
    // A repeated call while closing stops here, so the hub is not shown a second time.
    if (IsClosing()) return;
    StopChest();
    if (tw) tw->Kill();
    if (IllustratedBookWindow* hub = facade.Get()) hub->SetWindowView(true);
    WindowBase::Close();
}

void SnowSculptureIllustratedBookWindow::SetRedPoint(bool isView) {
    if (awardRedPointObj) awardRedPointObj->SetActive(isView);
}

}  // namespace game
