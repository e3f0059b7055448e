#pragma once
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// What the park earned while the game was closed (at most two hours' worth): collected as it is, or doubled by
// watching an ad. It grants once, whatever is tapped, and then closes.
class OfflineProfitWindow : public WindowBase {
public:
    eng::Ref<eng::Text> moneyValueText;
    eng::Ref<eng::Text> offlineTimeText;
    eng::Ref<eng::Button> receiveButton;
    eng::Ref<eng::Button> receiveOnlyButton;
    eng::Ref<eng::Button> adButton;
    eng::Ref<eng::GameObject> bigMoney;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("moneyValueText", moneyValueText);
        v("offlineTimeText", offlineTimeText);
        v("receiveButton", receiveButton);
        v("receiveOnlyButton", receiveOnlyButton);
        v("adButton", adButton);
        v("bigMoney", bigMoney);
    }

    void Init();
    void AddEvent() override;
    void OnReceiveButtonClick();
    void OnAdButtonClick();

private:
    // The first tap on any button takes all three out of play.
    bool TakeTap();

    bool _tapped = false;
    std::string _timeWording;
};

}  // namespace game
