#include "game/treasurehunt/ChressTest.h"

#include "engine/core/GameObject.h"
#include "game/core/config/DevTools.h"
#include "game/treasurehunt/TreasureHuntServices.h"

namespace game {

void ChressTest::Start() {
    if (!DevTools::Enabled()) {
        gameObject().SetActive(false);
        return;
    }
    if (eng::Button* b = btn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &ChressTest::OnClick));
}

void ChressTest::OnClick() {
    if (DevTools::Enabled()) TreasureHuntServices::Get().ResetSnowSculptures();
}

}  // namespace game
