/*
 * Declares the component that the praise page clones from its left or right prototype and then
 * fills through Init, which works on the references listed in Reflect.
 */
#pragma once
#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/state/records/CongratulationGetPraiseValueWindowGuestWord.h"

namespace game {

// One guest's comment on the praise page: the guest's head, name and words.
class CongratulateGainPraiseWindowTalkItem : public eng::Component {
public:
    eng::Ref<eng::Text> guestNameText;
    eng::Ref<eng::Text> guestWordText;
    eng::Ref<eng::Image> guestHeadImage;

    template <class V>
    void Reflect(V& v) {
        v("guestNameText", guestNameText);
        v("guestWordText", guestWordText);
        v("guestHeadImage", guestHeadImage);
    }

    void Init(const CongratulationGetPraiseValueWindowGuestWord& guestWord);

private:
    // A copy of the record, so the item does not depend on the page's vector after Init.
    CongratulationGetPraiseValueWindowGuestWord _guestWord;
};

}  // namespace game
