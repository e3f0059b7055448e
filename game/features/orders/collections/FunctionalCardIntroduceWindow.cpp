/*
 * Shows one card over the hidden card window and lets the player use it. Init copies the card,
 * fills the view and hides the card window; Close shows that window again unless reopenFacade_ was
 * cleared. OnUse spends the card through ItemDataHandler, and on success the guest and coin cards
 * close the card window too, so that their effect can be seen in the park or on the coin display.
 */
#include "game/features/orders/collections/FunctionalCardIntroduceWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/IOrdersServices.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/collections/FunctionCardText.h"
#include "game/features/orders/collections/FunctionalCardWindow.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

void FunctionalCardIntroduceWindow::Init(const FunctionCardDTO& data, FunctionalCardWindow* window) {
    cardData = data;
    facade = eng::Ref<FunctionalCardWindow>(window);
    if (cardIcon) CommonClassExtension::SetFunctionalCardIconImage(cardIcon.Get(), data.itemConfig.img);
    SetTexts();
    if (useBtn) {
        useBtn->gameObject().SetActive(data.functionCardConfig.isActiveUse);
        useBtn->onClick.AddListener(eng::Delegate<>::Method(this, &FunctionalCardIntroduceWindow::OnUse));
    }
    if (maskBtn) maskBtn->onClick.AddListener(eng::Delegate<>::Method(this, &WindowBase::CloseWindow));
    if (closeBtn) closeBtn->onClick.AddListener(eng::Delegate<>::Method(this, &WindowBase::CloseWindow));
    // Hidden rather than closed, so that Close can bring it back as it was.
    if (window) window->gameObject().SetActive(false);
}

void FunctionalCardIntroduceWindow::SetTexts() {
    const auto type = cardData.functionCardConfig.typeId;
    // This kind has no effect value, so its texts are fetched without an argument.
    if (type == FunctionCardTypeId::TreasureHuntCard) {
        if (synopsisTxt) synopsisTxt->SetText(LocalizationMgr::GetText(cardData.itemConfig.desc));
        if (cardNameTxt) cardNameTxt->SetText(LocalizationMgr::GetText(cardData.itemConfig.name));
        return;
    }
    if (type != FunctionCardTypeId::GetGuestCard && type != FunctionCardTypeId::CoinCard) {
        if (synopsisTxt) synopsisTxt->SetText("");
        return;
    }
    const std::string v = FunctionCardText::EffectValue(cardData).value_or("");
    // The description gets the number in colour and the name gets it plain: for 20 guests the
    // argument here is "<color=#ef7e57>20</color>", while Name passes "20".
    if (synopsisTxt)
        synopsisTxt->SetText(LocalizationMgr::GetText(cardData.itemConfig.desc, {"<color=#ef7e57>" + v + "</color>"}));
    if (cardNameTxt) cardNameTxt->SetText(FunctionCardText::Name(cardData));
}

void FunctionalCardIntroduceWindow::OnUse() {
    const int itemId = cardData.bigNumItemData.itemId;
    UseItemResult used = ItemDataHandler::Instance().UseItem(BigNumItemData(itemId, BigNumber(1)));
    if (used.result) {
        // The amounts changed with the use, so the rows are rebuilt even though the window is
        // hidden; it may be shown again when this one closes.
        if (FunctionalCardWindow* window = facade.Get()) window->RefreshAllFuncCardItem();
        if (WindowMgr::instance) WindowMgr::instance->ShowToast(LocalizationMgr::GetText("showToast_UseSuccess"), 1);
        if (cardData.functionCardConfig.typeId == FunctionCardTypeId::GetGuestCard) AfterGuestCard();
        if (cardData.functionCardConfig.typeId == FunctionCardTypeId::CoinCard) AfterCoinCard();
    }
    // Runs after a refused use as well; reopenFacade_ is then still true and the card window comes
    // back.
    Close();
}

void FunctionalCardIntroduceWindow::AfterGuestCard() {
    IOrdersServices& services = OrdersServices::Get();
    // Input is locked while the camera moves. The lock is given 5 seconds, and the focus callback
    // releases it.
    services.LockFullScreen(kGuestCardLockSeconds);
    // Cleared so that the Close at the end of OnUse does not show again the card window closed
    // just below.
    reopenFacade_ = false;
    if (FunctionalCardWindow* window = facade.Get()) window->Close();
    services.FocusByPos(eng::Vector3(kGuestFocusX, kGuestFocusY, 0), IOrdersServices::FocusBig,
                        [] { OrdersServices::Get().UnlockFullScreen(); });
}

void FunctionalCardIntroduceWindow::AfterCoinCard() {
    reopenFacade_ = false;
    if (FunctionalCardWindow* window = facade.Get()) window->Close();
    // The coins start from the card's picture, or from this window's own position if there is no
    // picture.
    eng::Vector3 from = cardIcon ? cardIcon->transform().position() : transform().position();
    OrdersServices::Get().PlayFlyCoinToCoinUIEffect(from, {});
}

void FunctionalCardIntroduceWindow::Close() {
    // A repeated call while closing stops here, before it could show the card window a second
    // time.
    if (IsClosing()) return;
    if (FunctionalCardWindow* window = facade.Get(); window && reopenFacade_) window->gameObject().SetActive(true);
    WindowBase::Close();
}

}  // namespace game
