/*
 * Declares the widgets of the wait window, which Reflect exposes by name and Init then fills from
 * the signed contract.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// The signed contract with its time left, updated every second.
class BiddingWindowWait : public WindowBase {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Text> introduceTxt;
    eng::Ref<eng::Text> titleTxt;
    eng::Ref<eng::Text> timeTxt;
    eng::Ref<eng::Text> goldTxt;
    eng::Ref<eng::Button> confirmBtn;
    // Stays -1 until Init stores the signed contract's id.
    int id = -1;

    // The visitor learns of a field only through its line here, so a new widget reference needs
    // its own entry. The base class fields go first.
    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("iconImg", iconImg);
        v("introduceTxt", introduceTxt);
        v("titleTxt", titleTxt);
        v("timeTxt", timeTxt);
        v("goldTxt", goldTxt);
        v("confirmBtn", confirmBtn);
    }

    void Init();
    void OnConfirmBtn();

private:
    void ShowRestTime();
};

}  // namespace game
