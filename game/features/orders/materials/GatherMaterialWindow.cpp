/*
 * Connects the buttons of the gathering window to MaterialDataHandler and redraws the pits and
 * materials after a change. Init stores the zone, hands it to the two sub-managers and hooks up
 * the clicks; from then on a handler asks the data handler to act on zoneId and refreshes the
 * views from the new state. RefreshViewBtn picks which finish-all button is shown from the ad
 * limits. Callbacks that run later hold a Ref to the window and check it before use.
 */
#include "game/features/orders/materials/GatherMaterialWindow.h"

#include "engine/core/GameObject.h"
#include "game/core/config/GameConfig.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/MaterialGatherMgr.h"
#include "game/features/orders/OrdersServices.h"
#include "game/features/orders/materials/GatherMaterialArchitecture.h"
#include "game/features/orders/materials/MaterialDataHandler.h"
#include "game/state/handlers/AdDataHandler.h"

namespace game {

namespace {

MaterialDataHandler& Materials() { return MaterialDataHandler::Instance(); }

void Toast(const std::string& text) {
    if (WindowMgr::instance) WindowMgr::instance->ShowToast(text, 1);
}

}  // namespace

void GatherMaterialWindow::ShowButton(const eng::Ref<eng::Button>& button, bool shown) {
    if (button) button->gameObject().SetActive(shown);
}

void GatherMaterialWindow::Init(MaterialZoneIdEnum zone) {
    zoneId = zone;
    // Without a MaterialGatherMgr the reference stays null, which is why the closing methods test
    // it first.
    architecture = eng::Ref<GatherMaterialArchitecture>(
        MaterialGatherMgr::instance ? MaterialGatherMgr::instance->GetArchitectureByType(zone) : nullptr);
    if (GmItemMgr) GmItemMgr->InitMgr(zone, this);
    if (gmpMgr) gmpMgr->InitMgr(zone, this);
    if (gainBtn) gainBtn->onClick.AddListener(eng::Delegate<>::Method(this, &GatherMaterialWindow::OnGainMaterial));
    if (freeQuickBtn) freeQuickBtn->onClick.AddListener(eng::Delegate<>::Method(this, &GatherMaterialWindow::OnFreeQuick));
    if (unFreeQuickBtn)
        unFreeQuickBtn->onClick.AddListener(eng::Delegate<>::Method(this, &GatherMaterialWindow::OnUnFreeQuick));
    RefreshViewBtn();
}

void GatherMaterialWindow::TransIn() {
    std::vector<eng::Transform*> scaled;
    for (eng::Transform* t : {gatherMaterialContainer.Get(), freeQuickBtn ? &freeQuickBtn->transform() : nullptr,
                              gainBtn ? &gainBtn->transform() : nullptr,
                              unFreeQuickBtn ? &unFreeQuickBtn->transform() : nullptr})
        if (t) scaled.push_back(t);
    // With nothing to scale, the base transition runs instead; otherwise the base's
    // TransInCallBack is handed to the custom one.
    if (scaled.empty()) {
        WindowBase::TransIn();
        return;
    }
    PlayWindowInTransition(Later(&WindowBase::TransInCallBack), scaled);
}

void GatherMaterialWindow::OnCloseMaskBtn() {
    if (architecture) architecture->ResumeSortingOrder();
    WindowBase::OnCloseMaskBtn();
}

void GatherMaterialWindow::Remove() {
    // Stops the pit views' routines and the countdown before the base removal runs.
    if (gmpMgr) gmpMgr->RemoveAll();
    if (architecture) architecture->OpenBubbleObj();
    WindowBase::Remove();
}

eng::Vector3 GatherMaterialWindow::GainPos() const { return gainBtn ? gainBtn->transform().position() : eng::Vector3{}; }

void GatherMaterialWindow::OnGatherStarted(int pitId) {
    if (!gmpMgr) return;
    if (GatherMaterialPlaceItem* place = gmpMgr->GetPlaceItemById(pitId)) place->RefreshViewGather();
    // The new gathering may end later than the one being counted down to, so the latest end is
    // worked out again.
    gmpMgr->SetMaxWorkingTime();
}

void GatherMaterialWindow::OnPlaceItemGain(int id) {
    // The reward comes first and decides: if the pit isn't complete, no effect is played and
    // nothing is redrawn.
    if (!Materials().TryRewardSingleMaterial(id).result) return;
    if (gmpMgr)
        if (GatherMaterialPlaceItem* place = gmpMgr->GetPlaceItemById(id)) place->PlayGainMaterialEffect(GainPos(), 0.05f, nullptr);
    if (gmpMgr) gmpMgr->RefreshAllPlace();
    if (GmItemMgr) GmItemMgr->RefreshAllMaterials();
}

void GatherMaterialWindow::OnGainMaterial() {
    // The list is taken before TryRewardMaterial, which turns these pits idle; afterwards the
    // query would find none of them.
    auto complete = Materials().GetMaterialPitIdInStateByZone(zoneId, MaterialPitStateEnum::Complete);
    int k = 0;
    // Walks from the last pit to the first with a growing second argument: for complete pits 1, 2
    // and 3, pit 3 gets 0.05, pit 2 gets 0.10 and pit 1 gets 0.15.
    for (auto it = complete.rbegin(); it != complete.rend(); ++it) {
        ++k;
        if (gmpMgr)
            if (GatherMaterialPlaceItem* place = gmpMgr->GetPlaceItemById(*it))
                place->PlayGainMaterialEffect(GainPos(), 0.05f * static_cast<float>(k), nullptr);
    }
    const bool collected = Materials().TryRewardMaterial(zoneId).result;
    if (gmpMgr) gmpMgr->RefreshAllPlace();
    if (GmItemMgr) GmItemMgr->RefreshAllMaterials();
    if (!collected) Toast(LocalizationMgr::GetText("showToast_NoMaterialCanGather"));
}

void GatherMaterialWindow::RefreshViewBtn() {
    const int count = Materials().GetAlreadyForcedRewardMaterialTimesToday(zoneId);
    // The overall ad limit is tested before the zone's own count, so when both are used up the
    // player is told about the overall one.
    if (!AdDataHandler::CanWatchAdToday()) {
        ViewDoNotBtnObj("showToast_NoTotalAdTimesToday");
        return;
    }
    if (count < GameConfig::materialForcedRewardMaxTimesEveryDay)
        ViewUnFreeQuickBtnObj();
    else
        ViewDoNotBtnObj("showToast_AdPlayTimesReachedMax");
}

void GatherMaterialWindow::ViewUnFreeQuickBtnObj() {
    ShowButton(freeQuickBtn, false);
    // The show event is sent once per appearance: a refresh with the button already up sends
    // nothing, and the flag falls when another button takes its place.
    if (!isShowAdButton) {
        OrdersServices::Get().Analytics(OrdersAnalyticsEnum::GatherMaterialAllCompleteButtonShow);
        isShowAdButton = true;
    }
    ShowButton(unFreeQuickBtn, true);
    ShowButton(doNotBtn, false);
}

void GatherMaterialWindow::ViewDoNotBtnObj(const std::string& key) {
    ShowButton(freeQuickBtn, false);
    isShowAdButton = false;
    ShowButton(unFreeQuickBtn, false);
    ShowButton(doNotBtn, true);
    if (!doNotBtn) return;
    // This runs on each refresh that blocks the ad, possibly with another key, so old listeners
    // are dropped; otherwise one tap would show several toasts.
    doNotBtn->onClick.RemoveAllListeners();
    eng::Ref<GatherMaterialWindow> self(this);
    // The key is captured by value because the string behind the reference may be gone by the time
    // of the click.
    doNotBtn->onClick.AddListener(eng::Delegate<>::Lambda(this, "doNot", [self, key] {
        if (GatherMaterialWindow* window = self.Get()) window->OnDoNotBtn(key);
    }));
}

void GatherMaterialWindow::ViewFreeQuickBtnObj() {
    ShowButton(freeQuickBtn, true);
    isShowAdButton = false;
    ShowButton(unFreeQuickBtn, false);
    ShowButton(doNotBtn, false);
}

void GatherMaterialWindow::AfterForcedCompletion() {
    RefreshViewBtn();
    if (gmpMgr) {
        gmpMgr->RefreshAllPlace();
        // Forced completion leaves no pit of the zone working, so the countdown is stopped rather
        // than worked out again.
        gmpMgr->StopTopTime();
    }
}

void GatherMaterialWindow::OnUnFreeQuick() {
    // Checked before the ad starts, so the player doesn't watch one when there is no gathering to
    // finish.
    if (Materials().GetMaterialZoneState(zoneId) != MaterialZoneStateEnum::Working) {
        Toast(LocalizationMgr::GetText("showToast_NoGatherTime"));
        return;
    }
    RefreshViewBtn();
    OrdersServices::Get().Analytics(OrdersAnalyticsEnum::GatherMaterialAllCompleteButtonClicked);
    eng::Ref<GatherMaterialWindow> self(this);
    OrdersServices::Get().WatchRewardAd(
        kAdPlacement,
        [self] {
            GatherMaterialWindow* window = self.Get();
            if (!window) return;
            Materials().TryCompleteMaterialForced(window->zoneId);
            // Counted before AfterForcedCompletion, whose RefreshViewBtn reads the count. With a
            // limit of 5, the fifth ad raises 4 to 5 and the blocked button appears at once.
            Materials().AddAlreadyForcedRewardMaterialTimesToday(window->zoneId);
            window->AfterForcedCompletion();
        },
        [] { Toast(LocalizationMgr::GetAdFailText()); });
}

void GatherMaterialWindow::OnFreeQuick() {
    // Unlike the ad path, this one leaves the daily count as it is.
    Materials().TryCompleteMaterialForced(zoneId);
    AfterForcedCompletion();
}

void GatherMaterialWindow::OnDoNotBtn(const std::string& key) { Toast(LocalizationMgr::GetText(key)); }

}  // namespace game
