/*
 * Declares the cell that a row copies once per card: Reflect names the parts of its view, and Init
 * then fills them for one card.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/orders/collections/FunctionCardDTO.h"

namespace game {

// Only declared here, because FunctionalCardWindow.h itself includes this header by way of the
// row's.
class FunctionalCardWindow;

// One owned card in the card window: icon, amount, duration and name; a tap opens its detail window.
class FunctionalCardItem : public eng::Component {
public:
    eng::Ref<eng::Image> icon;
    eng::Ref<eng::Text> cardNumTxt;
    eng::Ref<eng::Text> continueTimeTxt;
    eng::Ref<eng::GameObject> continueTimeObj;
    eng::Ref<eng::Text> cardName;
    eng::Ref<eng::Button> cardBtn;
    // The cell's own copy, kept for the tap. Like facade it is set by Init and is not reflected.
    FunctionCardDTO cardData;
    eng::Ref<FunctionalCardWindow> facade;

    template <class V>
    void Reflect(V& v) {
        v("icon", icon);
        v("cardNumTxt", cardNumTxt);
        v("continueTimeTxt", continueTimeTxt);
        v("continueTimeObj", continueTimeObj);
        v("cardName", cardName);
        v("cardBtn", cardBtn);
    }

    void Init(const FunctionCardDTO& data, FunctionalCardWindow* window);
    void OnCard();
};

}  // namespace game
