/*
 * Declares a card that a bidding window fills through Init and that reports back to that window
 * when its offer is signed. The widgets are bound by name through Reflect.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/features/events/BiddingDTO.h"

namespace game {

// A declaration is enough here, since the window's members are used only in the source file.
class BiddingWindow;

// One offer card of the bidding window.
class BiddingItem : public eng::Component {
public:
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::GameObject> isRecommend;
    eng::Ref<eng::Text> shopNameTxt;
    eng::Ref<eng::Text> introduceTxt;
    eng::Ref<eng::Text> timeTxt;
    eng::Ref<eng::Text> goldTxt;
    eng::Ref<eng::Button> signBtn;
    // Stays -1 when the card was filled without a row.
    int id = -1;

    template <class V>
    void Reflect(V& v) {
        v("iconImg", iconImg);
        v("isRecommend", isRecommend);
        v("shopNameTxt", shopNameTxt);
        v("introduceTxt", introduceTxt);
        v("timeTxt", timeTxt);
        v("goldTxt", goldTxt);
        v("signBtn", signBtn);
    }

    void Init(const BiddingDTO& dto, bool recommended, BiddingWindow* bidding);
    void OnSignBtn();

private:
    // Looked up at the tap, so a window that is already gone is skipped.
    eng::Ref<BiddingWindow> biddingWindow;
    bool _signed = false;
};

}  // namespace game
