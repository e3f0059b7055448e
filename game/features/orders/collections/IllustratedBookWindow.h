#pragma once
#include <memory>

#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/collections/IllustratedBookDTO.h"

namespace game {

// The book's hub: the collection progress of the sculptures and the guest kinds, and the way to their pages.
class IllustratedBookWindow : public WindowBase {
public:
    eng::Ref<eng::Button> snowSculptureBtn;
    eng::Ref<eng::Button> guestBtn;
    eng::Ref<eng::Text> snowSculptureGatherRatio_ratioTxt;
    eng::Ref<eng::Text> snowSculptureGatherProgress_ratioTxt;
    eng::Ref<eng::Text> guestGatherRatio_ratioTxt;
    eng::Ref<eng::Text> guestGatherProgress_ratioTxt;
    eng::Ref<eng::Button> closeBtn;
    std::shared_ptr<IllustratedBookDTO> bookData;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("snowSculptureBtn", snowSculptureBtn);
        v("guestBtn", guestBtn);
        v("snowSculptureGatherRatio_ratioTxt", snowSculptureGatherRatio_ratioTxt);
        v("snowSculptureGatherProgress_ratioTxt", snowSculptureGatherProgress_ratioTxt);
        v("guestGatherRatio_ratioTxt", guestGatherRatio_ratioTxt);
        v("guestGatherProgress_ratioTxt", guestGatherProgress_ratioTxt);
        v("closeBtn", closeBtn);
    }

    void Init();
    void SetText();
    void OnSnowSculpture();
    void OnGuest();
    void OnClose() { Close(); }
    // Deactivates or shows the hub (it stays open while a page covers it).
    void SetWindowView(bool isView);

    static std::string Ratio(int cur, int total);
};

}  // namespace game
