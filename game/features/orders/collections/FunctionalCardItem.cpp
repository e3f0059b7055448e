/*
 * Fills one card cell from a snapshot and, on a tap, hands that snapshot back to the card window,
 * which opens the detail. The amount shown is the snapshot's, so a change in the inventory appears
 * only when the window builds new cells.
 */
#include "game/features/orders/collections/FunctionalCardItem.h"

#include "engine/core/GameObject.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/features/orders/collections/FunctionCardText.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"

namespace game {

void FunctionalCardItem::Init(const FunctionCardDTO& data, FunctionalCardWindow* window) {
    cardData = data;
    facade = eng::Ref<FunctionalCardWindow>(window);
    gameObject().SetActive(true);
    if (cardBtn) cardBtn->onClick.AddListener(eng::Delegate<>::Method(this, &FunctionalCardItem::OnCard));
    if (icon) CommonClassExtension::SetFunctionalCardIconImage(icon.Get(), data.itemConfig.img);
    const int minutes = data.functionCardConfig.effectiveTime;
    // An effectiveTime of -1 means the card has no duration to show, so its object is hidden; 30
    // shows as "30min".
    if (continueTimeObj) continueTimeObj->SetActive(minutes != -1);
    if (continueTimeTxt) continueTimeTxt->SetText(std::to_string(minutes) + "min");
    if (cardNumTxt) cardNumTxt->SetText(data.bigNumItemData.num.GetShowString());
    if (cardName) cardName->SetText(FunctionCardText::Name(data));
}

void FunctionalCardItem::OnCard() {
    if (FunctionalCardWindow* window = facade.Get()) window->ShowCardIntroduceWindow(cardData);
}

}  // namespace game
