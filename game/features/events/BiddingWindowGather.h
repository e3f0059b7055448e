#pragma once
#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"

namespace game {

// The contract whose time is over, with its reward: collect it, or collect it twice after an ad.
class BiddingWindowGather : public WindowBase {
public:
    eng::Ref<eng::Text> titleTxt;
    eng::Ref<eng::Text> introduceTxt;
    eng::Ref<eng::Image> iconImg;
    eng::Ref<eng::Text> goldTxt;
    eng::Ref<eng::Button> gatherBtn;
    eng::Ref<eng::Button> bigGatherBtn;
    eng::Ref<eng::Button> doubleGatherBtn;
    int id = -1;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("titleTxt", titleTxt);
        v("introduceTxt", introduceTxt);
        v("iconImg", iconImg);
        v("goldTxt", goldTxt);
        v("gatherBtn", gatherBtn);
        v("bigGatherBtn", bigGatherBtn);
        v("doubleGatherBtn", doubleGatherBtn);
    }

    void Init();
    void OnGatherBtn();
    void OnDoubleGatherBtn();

private:
    bool _acted = false;
};

}  // namespace game
