#pragma once
#include <string>

#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/OnceButtons.h"

namespace game {

// The end of a hot sell: pays the fixed profit once, or twice after an ad. It pays only through its buttons.
class HotSellFinishWindow : public WindowBase {
public:
    eng::Ref<eng::Text> profitText;
    eng::Ref<eng::Button> acceptBtn;
    eng::Ref<eng::Button> adAcceptBtn;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("profitText", profitText);
        v("acceptBtn", acceptBtn);
        v("adAcceptBtn", adAcceptBtn);
    }

    void AddEvent() override;
    void Init(const BigNumber& totalProfit);
    void OnAcceptClick();
    void OnAdAcceptClick();
    OnceButtons& Guard() { return _guard; }

private:
    OnceButtons _guard;
    std::string _profitWording;
};

}  // namespace game
