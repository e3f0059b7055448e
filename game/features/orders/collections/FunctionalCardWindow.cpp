/*
 * Shows the owned cards in rows, or the empty state when there are none. Init and
 * RefreshAllFuncCardItem both read a new owned-only list from FunctionCardDataHandler and let
 * ShowCardState choose the view. A tap on a cell arrives at ShowCardIntroduceWindow, and the
 * detail window calls the refresh after a successful use.
 */
#include "game/features/orders/collections/FunctionalCardWindow.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/core/util/LogUtil.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/collections/FunctionCardDataHandler.h"
#include "game/features/orders/collections/FunctionalCardIntroduceWindow.h"

namespace game {

void FunctionalCardWindow::Init() {
    cardsData = FunctionCardDataHandler::Instance().GetAllFunctionCardDTOs(true);
    ShowCardState();
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &FunctionalCardWindow::OnClose));
    if (buyBtn) buyBtn->onClick.AddListener(eng::Delegate<>::Method(this, &FunctionalCardWindow::OnBuy));
}

void FunctionalCardWindow::ShowCardState() {
    LogUtil::Log("当前道具卡数量:" + std::to_string(cardsData.size()));
    if (cardsData.empty())
        ShowNotCardState();
    else
        ShowHaveCardState();
}

void FunctionalCardWindow::ShowNotCardState() {
    if (haveCard) haveCard->SetActive(false);
    if (notCatd) notCatd->SetActive(true);
}

void FunctionalCardWindow::ShowHaveCardState() {
    if (haveCard) haveCard->SetActive(true);
    if (notCatd) notCatd->SetActive(false);
    if (!funcItemParemt || !cardContent) return;
    // Six cards give two rows: first 0 and last 4, then first 4 and last min(8, 6) = 6, so the
    // second row holds two.
    for (size_t first = 0; first < cardsData.size(); first += kCardsPerRow) {
        const size_t last = std::min(first + kCardsPerRow, cardsData.size());
        eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(funcItemParemt->gameObject(), cardContent.Get());
        auto* row = copy ? copy->GetComponent<FunctionalCardItemParent>() : nullptr;
        if (!row) continue;
        row->Init({cardsData.begin() + static_cast<long>(first), cardsData.begin() + static_cast<long>(last)}, this);
        funcCardItemParents.emplace_back(row);
    }
}

// Rebuilds the rows without going through Init, which would add the button listeners again. The
// old rows go first, otherwise the new ones would be appended after them.
void FunctionalCardWindow::RefreshAllFuncCardItem() {
    for (auto& row : funcCardItemParents)
        if (row) eng::GameObject::Destroy(&row->gameObject());
    funcCardItemParents.clear();
    cardsData = FunctionCardDataHandler::Instance().GetAllFunctionCardDTOs(true);
    ShowCardState();
}

void FunctionalCardWindow::ShowCardIntroduceWindow(const FunctionCardDTO& cardData) {
    LogUtil::Log("道具卡数据:" + cardData.itemConfig.name);
    if (!WindowMgr::instance) return;
    // The detail window arrives later, so `self` is checked again then in case this window has
    // gone. The card is captured by copy because the reference belongs to a cell that a refresh
    // may destroy.
    eng::Ref<FunctionalCardWindow> self(this);
    WindowMgr::instance->ShowAsync<FunctionalCardIntroduceWindow>(
        "FunctionalCardIntroduceWindow", [self, cardData](FunctionalCardIntroduceWindow* window) {
            if (window && self) window->Init(cardData, self.Get());
        });
}

}  // namespace game
