#pragma once
#include <functional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/features/events/OnceButtons.h"
#include "game/features/events/hotsell/HotSellPageAnim1.h"

namespace game {

class HotSellPage;

// The offer view: the profit on offer, the free accept (the very first hot sell) or the accept after an ad, and
// the refusal. It answers once.
class HotSellPage1 : public eng::Component {
public:
    eng::Ref<HotSellPageAnim1> anim;
    eng::Ref<eng::Button> freeAcceptBtn;
    eng::Ref<eng::Button> adAcceptBtn;
    eng::Ref<eng::Button> refuseBtn;
    eng::Ref<eng::Text> profitText;
    std::function<void(bool)> acceptAction;
    std::function<void()> refuseAction;

    template <class V>
    void Reflect(V& v) {
        v("anim", anim);
        v("freeAcceptBtn", freeAcceptBtn);
        v("adAcceptBtn", adAcceptBtn);
        v("refuseBtn", refuseBtn);
        v("profitText", profitText);
    }

    void Awake() override;
    void Init(HotSellPage& page, const BigNumber& totalProfit, std::function<void(bool)> accept,
              std::function<void()> refuse);
    void OnFreeAcceptClick();
    void OnAdAcceptClick();
    void OnRefuseClick();
    OnceButtons& Guard() { return _guard; }

private:
    void LeaveAndAccept(bool isFree);
    bool MayAct() const;

    OnceButtons _guard;
    eng::Ref<HotSellPage> _page;
    std::string _profitWording;
};

}  // namespace game
