#pragma once
#include "engine/core/Delegate.h"
#include "engine/core/Ref.h"
#include "engine/ui/Image.h"
#include "game/core/util/SceneInstance.h"

namespace game {

// The main page's resident profit-boost button: shown once the first-start tutorials are over, while boosts can
// still be bought today or one runs; hidden during every hot sell. Its red dot says the next boost is free.
class ResidentAdMgr : public SceneInstance<ResidentAdMgr> {
public:
    eng::Ref<eng::Image> redPoint;
    // The button is wanted, apart from hot sells.
    bool originShouldShowBtn = false;

    template <class V>
    void Reflect(V& v) {
        v("redPoint", redPoint);
    }

    void Awake() override;
    void OnDestroy() override;
    void Init();
    void ShowButton();
    void HideButton();
    void OnResidentAdProfitEnd();
    void OnHotSellStateChange(bool isStart);
    void OnResidentAdProfitStart();

private:
    void OnTutorialTotalEnd();
    void ShowRedPoint(bool shown);
    static bool RaisesUsedUp();
};

}  // namespace game
