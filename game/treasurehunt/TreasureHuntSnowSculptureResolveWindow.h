#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/render/Sprite.h"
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

    // The coins paid back, and the pictures of the collected coins and materials for the end flights (null: none).
    void Init(const BigNumItemData& itemData, std::shared_ptr<eng::Sprite> coinImg, std::shared_ptr<eng::Sprite> materialImg);
    void OnExit();

private:
    std::shared_ptr<eng::Sprite> coin_, material_;
    bool exited_ = false;
};

}  // namespace game
