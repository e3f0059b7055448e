#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// The developer's cheat window: coins, experience, praise, every collection item, and unlocking the whole park.
// Its buttons act only when the developer tools are on.
class TestWindow : public WindowBase {
public:
    static constexpr int kCheatCoins = 9999999;
    static constexpr int kCheatExp = 100;

    eng::Ref<eng::Button> addCoin;
    eng::Ref<eng::Button> addExp;
    eng::Ref<eng::Button> addPraise;
    eng::Ref<eng::Button> getAllBtn;
    eng::Ref<eng::Button> unlockAll;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("addCoin", addCoin);
        v("addExp", addExp);
        v("addPraise", addPraise);
        v("getAllBtn", getAllBtn);
        v("unlockAll", unlockAll);
    }

    void Init();

private:
    void OnAddCoin();
    void OnAddExp();
    void OnAddPraise();
    void OnGetAll();
    void OnUnlockAll();
};

}  // namespace game
