/*
 * Declares a dialog that keeps two callbacks from Init and routes both buttons through Answer, so
 * every tap passes the same guard.
 */
#pragma once
#include <functional>
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"

namespace game {

// A yes-or-no dialog over a hot-sell profit; each button calls its callback and closes.
class HotSellConfirmWindow : public WindowBase {
public:
    eng::Ref<eng::Text> profitText;
    eng::Ref<eng::Button> acceptBtn;
    eng::Ref<eng::Button> refuseBtn;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("profitText", profitText);
        v("acceptBtn", acceptBtn);
        v("refuseBtn", refuseBtn);
    }

    void AddEvent() override;
    void Init(const BigNumber& totalProfit, std::function<void()> accept, std::function<void()> refuse);

private:
    // Takes one of the two stored callbacks by reference; an empty one just closes the window.
    void Answer(const std::function<void()>& action);

    OnceButtons _guard;
    std::function<void()> _accept;
    std::function<void()> _refuse;
    // The text with its placeholder, saved at the first Init so that a later one can fill in a new
    // profit.
    std::string _profitWording;
};

}  // namespace game
