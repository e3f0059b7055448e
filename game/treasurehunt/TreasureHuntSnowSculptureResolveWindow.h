#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/core/records/BigNumItemData.h"

namespace game {

// The coins paid for won sculptures that were already at their top level; its mask plays the end flights.
class TreasureHuntSnowSculptureResolveWindow : public WindowBase {
public:
    eng::Ref<eng::Text> coinNumTxt;
    eng::Ref<eng::Button> maskBtn;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("coinNumTxt", coinNumTxt);
        v("maskBtn", maskBtn);
    }

    void Init(const BigNumItemData& itemData, bool coinImg, bool materialImg);
    void OnExit();

private:
    bool coin_ = false, material_ = false, exited_ = false;
};

}  // namespace game
