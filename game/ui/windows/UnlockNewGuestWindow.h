#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/PageBase.h"

namespace game {

class GuestConfig;

// Introduces a kind of guest that a park rating reward has just unlocked: its picture and card, then, at the first
// tap, what it says; the second tap closes the page.
class UnlockNewGuestWindow : public PageBase {
public:
    eng::Ref<eng::Image> guestImage;
    eng::Ref<eng::Image> guestHeadImage;
    eng::Ref<eng::Text> name;
    eng::Ref<eng::Text> age;
    eng::Ref<eng::Text> height;
    eng::Ref<eng::Text> level;
    eng::Ref<eng::Text> descText;
    eng::Ref<eng::Image> sayBottomImage;
    eng::Ref<eng::Text> sayText;
    eng::Ref<eng::Button> maskButton;
    eng::Ref<eng::Text> clickTipText;

    template <class V>
    void Reflect(V& v) {
        PageBase::Reflect(v);
        v("guestImage", guestImage);
        v("guestHeadImage", guestHeadImage);
        v("name", name);
        v("age", age);
        v("height", height);
        v("level", level);
        v("descText", descText);
        v("sayBottomImage", sayBottomImage);
        v("sayText", sayText);
        v("maskButton", maskButton);
        v("clickTipText", clickTipText);
    }

    void Init(int guestId);
    bool IsSaying() const { return _isSaying; }

private:
    void OnMaskButtonClick();

    const GuestConfig* _guestConfig = nullptr;
    bool _isSaying = false;
};

}  // namespace game
