/*
 * Init wires each cheat button to its own method, and those methods change the game through the
 * data handlers. Until Init has run with the developer tools on, the buttons have no listeners
 * from here and do nothing.
 */
#include "game/ui/dev/TestWindow.h"

#include "engine/device/AppControl.h"
#include "game/core/config/DevTools.h"
#include "game/core/config/GameConfig.h"
#include "game/core/records/BigNumItemData.h"
#include "game/core/util/LogUtil.h"
#include "game/state/handlers/GamePlayDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/rules/PraiseDataHandler.h"
#include "game/ui/PraiseAndProfitStateMgr.h"

namespace game {
namespace {

// A button left unset in the template is skipped, and the others are still wired.
void Bind(const eng::Ref<eng::Button>& button, eng::Delegate<> action) {
    if (eng::Button* b = button.Get()) b->onClick.AddListener(std::move(action));
}

}  // namespace

void TestWindow::Init() {
    if (!DevTools::Enabled()) {
        LogUtil::Log("developer tools are off (--dev-tools)");
        return;
    }
    Bind(addCoin, eng::Delegate<>::Method(this, &TestWindow::OnAddCoin));
    Bind(addExp, eng::Delegate<>::Method(this, &TestWindow::OnAddExp));
    Bind(addPraise, eng::Delegate<>::Method(this, &TestWindow::OnAddPraise));
    Bind(getAllBtn, eng::Delegate<>::Method(this, &TestWindow::OnGetAll));
    Bind(unlockAll, eng::Delegate<>::Method(this, &TestWindow::OnUnlockAll));
}

void TestWindow::OnAddCoin() {
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetCoin(BigNumber(kCheatCoins)));
}

void TestWindow::OnAddExp() {
    ItemDataHandler::Instance().GainItem(BigNumItemData::GetExp(BigNumber(kCheatExp)));
}

void TestWindow::OnAddPraise() {
    PraiseDataHandler& praise = PraiseDataHandler::Instance();
    // At 50 a tap asks for 30 more; at 99.99 or above it asks for 100 less, so repeated taps can
    // show both a low and a full value. The limit just under 100 lets a float slightly short of it
    // count as full.
    praise.AddPraise(praise.GetPraiseValue() >= 99.99f ? -100.0f : 30.0f);
    // The value has already changed here; without the bar just the effect is left out.
    if (PraiseAndProfitStateMgr* bar = PraiseAndProfitStateMgr::instance)
        bar->ShowPraiseValueRiseEffect(false, transform().position());
}

void TestWindow::OnGetAll() {
    GamePlayDataHandler::Instance().GetAllItem9999();
}

// Only in a developer build of the tables; everything unlocked needs a fresh start.
void TestWindow::OnUnlockAll() {
    if (GameConfig::IsProd()) return;
    GamePlayDataHandler::Instance().UnlockAllParkObj();
    eng::AppControl::RequestQuit();
}

}  // namespace game
