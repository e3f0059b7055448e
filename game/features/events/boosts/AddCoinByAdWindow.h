#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"

namespace game {

// Coins for an ad: the day of the year times 1000. It closes after the ad, whatever its outcome.
class AddCoinByAdWindow : public WindowBase {
public:
    eng::Ref<eng::Button> acceptButton;
    eng::Ref<eng::Button> refuseButton;
    eng::Ref<eng::Text> addCoinValueText;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("acceptButton", acceptButton);
        v("refuseButton", refuseButton);
        v("addCoinValueText", addCoinValueText);
    }

    void AddEvent() override;
    void Init();
    void OnAcceptClick();
    void OnRefuseClick();
    OnceButtons& Guard() { return _guard; }

private:
    OnceButtons _guard;
    std::string _valueWording;
};

}  // namespace game
