/*
 * Declares the card window, which owns the list of cards on show and the rows built from it; both
 * are replaced together on a refresh.
 */
#pragma once
#include <vector>

#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/collections/FunctionalCardItemParent.h"

namespace game {

// The owned function cards in rows of four, or the empty state; a card opens its detail window.
class FunctionalCardWindow : public WindowBase {
public:
    // Also read by the row to decide whether it is full, so the cutting and the separator stay in
    // step.
    static constexpr size_t kCardsPerRow = 4;

    // The template row: it is copied for each group of cards and is not itself in
    // funcCardItemParents.
    eng::Ref<FunctionalCardItemParent> funcItemParemt;
    eng::Ref<eng::Transform> cardContent;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> buyBtn;
    eng::Ref<eng::GameObject> haveCard;
    eng::Ref<eng::GameObject> notCatd;
    std::vector<FunctionCardDTO> cardsData;
    // The copies made by ShowHaveCardState, kept so that a refresh can destroy them.
    std::vector<eng::Ref<FunctionalCardItemParent>> funcCardItemParents;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("funcItemParemt", funcItemParemt);
        v("cardContent", cardContent);
        v("closeBtn", closeBtn);
        v("buyBtn", buyBtn);
        v("haveCard", haveCard);
        v("notCatd", notCatd);
    }

    void Init();
    void ShowCardState();
    void RefreshAllFuncCardItem();
    void ShowCardIntroduceWindow(const FunctionCardDTO& cardData);
    void OnBuy() {}
    void OnClose() { Close(); }

private:
    void ShowNotCardState();
    void ShowHaveCardState();
};

}  // namespace game
