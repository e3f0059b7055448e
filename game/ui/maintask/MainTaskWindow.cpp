/*
 * Fills the task window once from the current task and then refreshes only the progress and the
 * buttons when the task progress changes. Init has to run after the window is created; it stores
 * the config row that the rewards and the go-to button use later. The two action buttons exclude
 * each other, and which one shows depends on whether the reward can be claimed. Claiming closes
 * the window, while a go-to closes it only if MainTaskGoTo agrees.
 */
#include "game/ui/maintask/MainTaskWindow.h"

#include "engine/data/TemplateInstantiator.h"
#include "game/core/config/ItemConfigMgr.h"
#include "game/core/config/MainTaskConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/StrUtil.h"
#include "game/state/handlers/MainTaskDataHandler.h"
#include "game/ui/MathDeal.h"
#include "game/ui/maintask/MainTaskGoTo.h"

namespace game {
namespace {

std::string ProgressText(const std::string& current, float total) {
    return current + "/" + MathDeal::MathRoundToString(total);
}

}  // namespace

void MainTaskWindow::Init() {
    MainTaskDataHandler& tasks = MainTaskDataHandler::Instance();
    _mainTaskId = tasks.GetCurTaskId();
    _mainTaskConfig = MainTaskConfigMgr::Instance().GetConfigById(_mainTaskId);
    // Without a row there is nothing to show, so the window closes before any listener is added.
    if (!_mainTaskConfig) {
        Close();
        return;
    }
    if (auto* text = taskNumberText.Get()) {
        // The label's own text is the pattern for the number; it is kept in `_numberWording`
        // because SetText then overwrites it.
        _numberWording = text->text;
        text->SetText(StrUtil::ReplacePlaceHolder(_numberWording, std::to_string(_mainTaskId)));
    }
    if (auto* text = taskStoryText.Get()) text->SetText(LocalizationMgr::GetText(_mainTaskConfig->story));
    if (auto* text = taskDescText.Get()) text->SetText(_mainTaskConfig->GetDesc(MainTaskConfig::DescType::WindowDesc));
    const float current = tasks.GetCurProgress(), total = tasks.GetTotalProgress();
    // A total of 0 gives an empty bar instead of a division by zero; 3 of 12 fills it to 0.25.
    if (auto* fill = taskProgressImage.Get()) fill->fillAmount = total > 0 ? current / total : 0;
    // The current value is cut to a whole number here, so 2.5 reads as 2.
    if (auto* text = taskProgressValueText.Get())
        text->SetText(ProgressText(std::to_string(static_cast<int>(current)), total));
    FillRewards();
    ShowButtons();
    if (eng::Button* b = goToButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &MainTaskWindow::OnGoToButtonClicked));
    if (eng::Button* b = rewardButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &MainTaskWindow::OnRewardButtonClicked));
    if (eng::Button* b = closeButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(static_cast<WindowBase*>(this), &WindowBase::CloseWindow));
    EventMgr::Instance().mainTaskProgressChange.AddListener(PlainEvent::Listener::Method(this, &MainTaskWindow::UpdateShow));
}

// Clones the prototype cell once per reward. It adds to what the container holds and clears
// nothing, so a second call would list the rewards twice.
void MainTaskWindow::FillRewards() {
    MainTaskWindowItem* prototype = rewardItem.Get();
    eng::Transform* content = rewardContent.Get();
    if (!prototype || !content) return;
    // The prototype is only a pattern and stays hidden; this is also why each copy is activated
    // below.
    prototype->gameObject().SetActive(false);
    for (const BigNumItemData& reward : _mainTaskConfig->rewards) {
        const ItemConfig* item = ItemConfigMgr::Instance().GetItemConfigById(reward.itemId);
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(prototype->gameObject(), content);
        auto* cell = copy ? copy->GetComponent<MainTaskWindowItem>() : nullptr;
        if (!cell) continue;
        copy->SetActive(true);
        // A reward whose item has no config row still gets a cell, with its amount and an empty
        // picture name.
        cell->Init(item ? item->img : std::string(), reward.num);
    }
}

// Exactly one of the two buttons is shown: the reward button while a finished task is unclaimed,
// the go-to button in any other state.
void MainTaskWindow::ShowButtons() {
    const bool claimable = MainTaskDataHandler::Instance().GetState() == TaskStateEnum::CompleteButNotReceiveReward;
    if (eng::Button* b = goToButton.Get()) b->gameObject().SetActive(!claimable);
    if (eng::Button* b = rewardButton.Get()) b->gameObject().SetActive(claimable);
}

// A refresh shows both numbers as they are, so a fractional progress shows its decimals here.
void MainTaskWindow::UpdateShow() {
    MainTaskDataHandler& tasks = MainTaskDataHandler::Instance();
    const float current = tasks.GetCurProgress(), total = tasks.GetTotalProgress();
    if (auto* fill = taskProgressImage.Get()) fill->fillAmount = total > 0 ? current / total : 0;
    if (auto* text = taskProgressValueText.Get())
        text->SetText(MathDeal::HideZeroToString(current) + "/" + MathDeal::HideZeroToString(total));
    ShowButtons();
}

// The event manager is shared and outlives a single window, so the listener has to go before the
// window does. This also runs after an Init that closed early and never added it.
void MainTaskWindow::OnDestroy() {
    EventMgr::Instance().mainTaskProgressChange.RemoveListener(
        PlainEvent::Listener::Method(this, &MainTaskWindow::UpdateShow));
    WindowBase::OnDestroy();
}

void MainTaskWindow::OnRewardButtonClicked() {
    // A second tap while the window is closing must not complete the task again.
    if (IsClosing()) return;
    MainTaskDataHandler::Instance().CompleteTask();
    // The coins start from the button's position, so it is read before the window closes.
    if (eng::Button* b = rewardButton.Get()) MainTaskGoTo::FlyCoins(b->transform().position());
    Close();
}

void MainTaskWindow::OnGoToButtonClicked() {
    if (IsClosing() || !_mainTaskConfig) return;
    // A go-to that returns false keeps the window open.
    if (MainTaskGoTo::Go(*_mainTaskConfig)) Close();
}

}  // namespace game
