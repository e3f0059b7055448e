#include "game/treasurehunt/ChressTest.h"

#include "engine/core/GameObject.h"
#include "game/core/config/DevTools.h"
#include "game/core/config/GameConfig.h"
#include "game/treasurehunt/TreasureHuntServices.h"

namespace game {

// Like the window's other developer aids it never shows in a production build of the tables.
bool ChressTest::IsAvailable() {
    return !GameConfig::IsProd() && DevTools::Enabled();
}

void ChressTest::Start() {
    if (!IsAvailable()) {
        gameObject().SetActive(false);
        return;
    }
    if (eng::Button* b = btn.Get()) b->onClick.AddListener(eng::Delegate<>::Method(this, &ChressTest::OnClick));
}

void ChressTest::OnClick() {
    if (IsAvailable()) TreasureHuntServices::Get().ResetSnowSculptures();
}

}  // namespace game
