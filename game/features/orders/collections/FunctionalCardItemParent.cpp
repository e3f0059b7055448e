/*
 * Builds one row by copying the template cell under itemParent for each card given and passing
 * each copy the window its tap reports to. The caller cuts the cards into rows; no limit is
 * applied here.
 */
#include "game/features/orders/collections/FunctionalCardItemParent.h"

#include "engine/core/GameObject.h"
#include "engine/data/TemplateInstantiator.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"

namespace game {

void FunctionalCardItemParent::Init(const std::vector<FunctionCardDTO>& cardsData, FunctionalCardWindow* facade) {
    gameObject().SetActive(true);
    if (item && itemParent)
        for (const auto& card : cardsData) {
            eng::GameObject* copy = eng::TemplateInstantiator::Instantiate(item->gameObject(), itemParent.Get());
            // A copy without the cell component is passed over, and the remaining cards are still
            // built.
            if (auto* cell = copy ? copy->GetComponent<FunctionalCardItem>() : nullptr) cell->Init(card, facade);
        }
    if (line) line->SetActive(cardsData.size() >= FunctionalCardWindow::kCardsPerRow);
}

}  // namespace game
