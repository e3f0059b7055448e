#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"

namespace game {

// The school bus's offer: how many children come, for free (once per saved game) or for an ad. Its close button
// sends the bus away; closing it any other way leaves the bus waiting.
class SchoolGuestAdWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Button> enterAdButton;
    eng::Ref<eng::Button> freeButton;
    eng::Ref<eng::Text> descText;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeButton", closeButton);
        v("enterAdButton", enterAdButton);
        v("freeButton", freeButton);
        v("descText", descText);
    }

    void AddEvent() override;
    void Start() override;
    void Init(bool isFreeSchoolGuestUsedToday);
    void OnCloseClick();
    void OnFreeClick();
    void OnAdClick();
    OnceButtons& Guard() { return _guard; }

    static constexpr float kLockSeconds = 5;

private:
    // Window closes, the camera travels to the bus; the bus hears the accept once, at the camera's arrival or
    // when the screen lock ends, whichever comes first.
    void Accept(bool isFree);

    OnceButtons _guard;
    std::string _descWording;
};

}  // namespace game
