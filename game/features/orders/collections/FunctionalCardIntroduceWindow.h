#pragma once
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/collections/FunctionCardDTO.h"

namespace game {

class FunctionalCardWindow;

// One card's detail: its picture, name and description, and a use button for the cards used by hand. Hides the
// card window while open.
class FunctionalCardIntroduceWindow : public WindowBase {
public:
    eng::Ref<eng::Text> cardNameTxt;
    eng::Ref<eng::Image> cardIcon;
    eng::Ref<eng::Text> synopsisTxt;
    eng::Ref<eng::Button> useBtn;
    eng::Ref<eng::Button> maskBtn;
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<FunctionalCardWindow> facade;
    FunctionCardDTO cardData;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("cardNameTxt", cardNameTxt);
        v("cardIcon", cardIcon);
        v("synopsisTxt", synopsisTxt);
        v("useBtn", useBtn);
        v("maskBtn", maskBtn);
        v("closeBtn", closeBtn);
    }

    void Init(const FunctionCardDTO& data, FunctionalCardWindow* window);
    void OnUse();
    void Close() override;

    // The camera's target after a guest card.
    static constexpr float kGuestFocusX = -10;
    static constexpr float kGuestFocusY = -30;
    static constexpr float kGuestCardLockSeconds = 5;

private:
    void SetTexts();
    void AfterGuestCard();
    void AfterCoinCard();
    bool reopenFacade_ = true;
};

}  // namespace game
