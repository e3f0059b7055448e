#pragma once
#include <functional>

#include "engine/core/Ref.h"
#include "engine/core/Vector.h"
#include "game/core/util/BigNumber.h"
#include "game/core/windows/WindowBase.h"
#include "game/features/events/hotsell/HotSellPage1.h"
#include "game/features/events/hotsell/HotSellPage2.h"

namespace game {

// The hot-sell page: the offer view, then the progress view for the length of the hot sell. However it goes away,
// an unanswered offer is refused once and a running hot sell ends once.
class HotSellPage : public WindowBase {
public:
    eng::Ref<HotSellPage1> hotSellPage1;
    eng::Ref<HotSellPage2> hotSellPage2;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("hotSellPage1", hotSellPage1);
        v("hotSellPage2", hotSellPage2);
    }

    void Init(const BigNumber& totalProfit, std::function<void(bool)> acceptHotSell,
              std::function<void()> refuseHotSell);
    void StartHotSell(float duration, const BigNumber& totalProfit, std::function<void()> complete);
    eng::Vector2 GetHotSellFlyCoinLocalPosInGameUI() const;
    void HotSellComplete() { Close(); }
    // The offer was accepted: the page no longer closes by its mask.
    void OnAccepted();
    void Remove() override;

private:
    std::function<void()> _refuse;
};

}  // namespace game
