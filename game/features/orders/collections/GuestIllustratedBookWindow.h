#pragma once
#include <vector>

#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/orders/collections/GuestIllustratedBookItem.h"

namespace game {

class IllustratedBookWindow;

// The book's guest page: one cell per guest kind of the normal class, in saved order. Shows the hub again when it
// closes.
class GuestIllustratedBookWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeBtn;
    eng::Ref<eng::Button> helpBtn;
    eng::Ref<eng::Transform> guestItemParent;
    eng::Ref<GuestIllustratedBookItem> guestsItem;
    std::vector<GuestInfoDto> guestData;
    std::vector<eng::Ref<GuestIllustratedBookItem>> items;
    eng::Ref<IllustratedBookWindow> facade;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeBtn", closeBtn);
        v("helpBtn", helpBtn);
        v("guestItemParent", guestItemParent);
        v("guestsItem", guestsItem);
    }

    void Init(IllustratedBookWindow* hub);
    void OnHelp();
    void OnClose() { Close(); }
    void OpenContent(const GuestInfoDto& data);
    void Close() override;
};

}  // namespace game
