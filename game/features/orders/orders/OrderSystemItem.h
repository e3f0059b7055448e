/*
 * Keeps the tile's scene parts, bound by name through Reflect, beside the order it shows and a
 * link to its board.
 */
#pragma once
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/records/Order.h"

namespace game {

// Only a pointer is stored here, so this declaration is enough; the source file includes the full
// type.
class OrderSystemItemParent;

// One order's tile on the board: eight looks (waiting, claimable, ad order, each also selected), the ordering
// guest's or the waiter's head and the coin reward. A tap selects it.
class OrderSystemItem : public eng::Component {
public:
    // The looks come in pairs, plain and tick; ShowLook lights one side according to the
    // selection.
    eng::Ref<eng::GameObject> unOrderObj;
    eng::Ref<eng::GameObject> tickUnOrderObj;
    eng::Ref<eng::GameObject> canGainObj;
    eng::Ref<eng::GameObject> tickCanGainObj;
    eng::Ref<eng::GameObject> advertisOrderObj;
    eng::Ref<eng::GameObject> tickAdvertisOrderObj;
    // Shown together with canGainObj, as its tick twin is with tickCanGainObj.
    eng::Ref<eng::GameObject> canGain_chObj;
    eng::Ref<eng::GameObject> tickCanGain_chObj;
    eng::Ref<eng::Image> waiterIconImg;
    eng::Ref<eng::Image> materialIconImg;
    eng::Ref<eng::Text> coinNumTxt;
    eng::Ref<eng::Button> tickBtn;
    // The looks above in one list for hiding them together; empty until ObjPressInList runs.
    std::vector<eng::Ref<eng::GameObject>> objs;
    Order data;
    // Not owned; while it is null, taps have no effect.
    OrderSystemItemParent* mgr = nullptr;

    // Passes each scene reference with its name to the visitor. objs, data and mgr are left out
    // because Init sets them.
    template <class V>
    void Reflect(V& v) {
        v("unOrderObj", unOrderObj);
        v("tickUnOrderObj", tickUnOrderObj);
        v("canGainObj", canGainObj);
        v("tickCanGainObj", tickCanGainObj);
        v("advertisOrderObj", advertisOrderObj);
        v("tickAdvertisOrderObj", tickAdvertisOrderObj);
        v("canGain_chObj", canGain_chObj);
        v("tickCanGain_chObj", tickCanGain_chObj);
        v("waiterIconImg", waiterIconImg);
        v("materialIconImg", materialIconImg);
        v("coinNumTxt", coinNumTxt);
        v("tickBtn", tickBtn);
    }

    void Init(const Order& order, OrderSystemItemParent* board);
    void ObjPressInList();
    void SetOrderState();
    void SetStateToTickUnOrder();
    void SetAllStateImgLose();
    void SetIconImgAndCoinNum();
    void SetCoinNumTxt();
    void OnTick();
    const Order& GetThisOrder() const { return data; }

private:
    void ShowLook(bool selected);
};

}  // namespace game
