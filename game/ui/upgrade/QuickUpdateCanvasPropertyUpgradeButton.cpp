/*
 * Shows what a property's next level brings and buys it on a tap. Init starts the entry animation,
 * stores the ids, has UpdateData read the level and config, and then listens for the tap.
 * OnUpgradeButton lets BuildingUpgradeRules decide, and only an accepted upgrade blocks the ring,
 * refreshes the button and starts the effects. The path ends in OnStarsShown, called by the star
 * effect or directly when there is no EffectMgr.
 */
#include "game/ui/upgrade/QuickUpdateCanvasPropertyUpgradeButton.h"

#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "game/core/audio/AudioMgr.h"
#include "game/core/config/BuildingConfigMgr.h"
#include "game/core/events/EventMgr.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/util/LogUtil.h"
#include "game/effects/EffectMgr.h"
#include "game/services/AnalysisMgr.h"
#include "game/state/handlers/BuildingDataHandler.h"
#include "game/state/handlers/ItemDataHandler.h"
#include "game/state/records/BuildingDTO.h"
#include "game/state/rules/BuildingUpgradeRules.h"
#include "game/ui/GameUI.h"
#include "game/ui/upgrade/IUpgradePark.h"
#include "game/ui/upgrade/QuickUpdateCanvas.h"
#include "game/ui/upgrade/UpgradeUi.h"

namespace game {
namespace {

// With white set, the tint is replaced by white; the text passes false to keep its own colour. A
// null graphic is skipped.
void FadeIn(eng::Graphic* graphic, bool white) {
    if (!graphic) return;
    if (white) graphic->color = {1, 1, 1, 0};
    graphic->color.a = 0;
    upgrade_ui::TweenAlpha(*graphic, 1, 0.23f);
}

}  // namespace

// The button must already stand at its final place in the ring, because ShowInitEffect takes its
// target from there.
void QuickUpdateCanvasPropertyUpgradeButton::Init(PropertyIdEnum propertyId, parkObjIdEnum buildingId,
                                                  eng::Vector3 buildingPosition, QuickUpdateCanvas* ring) {
    ShowInitEffect();
    _propertyId = propertyId;
    _buildingIdEnum = buildingId;
    _buildingPosition = buildingPosition;
    _quickUpdateCanvas = eng::Ref<QuickUpdateCanvas>(ring);
    UpdateData();
    if (eng::Button* b = upgradeButton.Get())
        b->onClick.AddListener(eng::Delegate<>::Method(this, &QuickUpdateCanvasPropertyUpgradeButton::OnUpgradeButton));
}

void QuickUpdateCanvasPropertyUpgradeButton::ShowInitEffect() {
    // Read before the position is zeroed, or the button would have nowhere to fly to. A target at
    // x = 2 is overshot to 2.2 in 0.23 s and then settles back to 2 in 0.17 s.
    const eng::Vector3 end = transform().localPosition();
    transform().SetLocalPosition({0, 0, 0});
    transform().SetLocalScale({0, 0, 0});
    eng::Ref<eng::Transform> self(&transform());
    eng::Tweens::MoveLocal(transform(), {end.x * 1.1f, end.y * 1.1f, end.z * 1.1f}, 0.23f)
        ->SetEase(eng::Ease::OutSine)
        .OnComplete([self, end] {
            if (eng::Transform* t = self.Get()) eng::Tweens::MoveLocal(*t, end, 0.17f)->SetEase(eng::Ease::InOutSine);
        });
    eng::Tweens::Scale(transform(), {1, 1, 1}, 0.23f);
    FadeIn(GetComponent<eng::Image>(), true);
    FadeIn(propertyIcon.Get(), true);
    FadeIn(canUpgradeArrowImage.Get(), true);
    FadeIn(propertyDescText.Get(), false);
}

void QuickUpdateCanvasPropertyUpgradeButton::UpdateData() {
    _buildingDto = BuildingDataHandler::Instance().GetBuildingData(_buildingIdEnum);
    // Without building data the level counts as -1, so the level + 1 lookup below asks for level
    // 0.
    const int level = _buildingDto ? _buildingDto->GetLevelById(static_cast<int>(_propertyId)) : -1;
    auto& configs = BuildingConfigMgr::Instance();
    const BuildingUpgradeConfig* current = configs.GetBuildingUpgradeConfig(_propertyId, level);
    _isMaxLevel = current && current->IsMaxLevel();
    // At the top level the current config is kept, so the pointer is not null there; below it,
    // level 3 yields the config of level 4. It is null only when the lookup finds nothing, and
    // OnUpgradeButton then ignores taps.
    _buildingUpgradeConfig = _isMaxLevel ? current : configs.GetBuildingUpgradeConfig(_propertyId, level + 1);
    CommonClassExtension::SetQuickUpdateBuildingPropertySpriteAsync(propertyIcon.Get(), static_cast<int>(_propertyId));
    bool lit = false;
    if (_isMaxLevel) {
        upgrade_ui::SetText(propertyDescText, LocalizationMgr::GetText("UI_MainPage_QuickUpdate_Max"));
    } else if (_buildingUpgradeConfig) {
        const auto* desc = configs.GetBuildingUpgradeDescConfig(_propertyId);
        upgrade_ui::SetText(propertyDescText, desc ? LocalizationMgr::GetText(desc->quickUpradeDesc) : "");
        const BigNumItemData* coin = _buildingUpgradeConfig->GetUnlockCoinItemData();
        auto& items = ItemDataHandler::Instance();
        // Both coins and experience must suffice; a config without a coin entry costs no coins.
        lit = (!coin || items.IsCoinEnough(coin->num)) && items.IsExpEnough(_buildingUpgradeConfig->needExp);
    }
    upgrade_ui::Show(maskImage, !lit);
    upgrade_ui::Show(canUpgradeArrowImage, lit);
}

// Reads the arrow that UpdateData last set, so a change in coins or experience shows only after
// the next UpdateData.
bool QuickUpdateCanvasPropertyUpgradeButton::IsLit() const { return upgrade_ui::Shown(canUpgradeArrowImage); }

// An unlit button is not stopped here: the attempt still goes to TryUpgrade, and a refusal shows
// its message and leaves the ring open for another tap.
void QuickUpdateCanvasPropertyUpgradeButton::OnUpgradeButton() {
    QuickUpdateCanvas* ring = _quickUpdateCanvas.Get();
    if (!ring || !ring->TakesTaps() || !_buildingUpgradeConfig) return;
    const DataHandlerCallResult result = BuildingUpgradeRules::TryUpgrade(_buildingIdEnum, _buildingUpgradeConfig->type);
    if (!result.result) {
        LogUtil::LogErr("建筑升级失败!");
        upgrade_ui::ToastText(result.msg);
        return;
    }
    // Comes before the effects, so that a tap on another button or the background cannot interrupt
    // them.
    ring->OnUpgradeAccepted();
    EventMgr::Instance().onShowUpgradeEffect.Invoke();
    UpdateData();
    LogUtil::Log("建筑升级成功！");
    AnalysisMgr::Instance().QuickUpgradeSuccess();
    ring->FadeAllButton();
    // Read after the upgrade, so the stars shown include its result.
    const int stars = BuildingDataHandler::Instance().GetBuildingStarNum(_buildingIdEnum);
    if (AudioMgr* audio = AudioMgr::Instance()) audio->PlayEffectSound(EffectSoundEnum::UpgradeBuildingProperty, 1);
    eng::Ref<QuickUpdateCanvas> ref(ring);
    EffectMgr* effects = EffectMgr::instance;
    // Without effects nothing would call back later, and the ring would stay open refusing taps,
    // so it finishes at once.
    if (!effects) {
        OnStarsShown(ref);
        return;
    }
    eng::Vector3 iconAt = ring->transform().position();
    // A ring centred at y = 4 gives the icon effect y = 1.5.
    iconAt.y -= 2.5f;
    effects->PlayFlyPropertyImageEffect(static_cast<int>(_propertyId), iconAt, {});
    effects->PlayBuildingFiveStarEffect({0, 0, 0}, stars, &ring->transform(), 1, true,
                                        EffectCallback::Static("ringStars", [ref] { OnStarsShown(ref); }));
}

// Static and given a Ref, so it needs neither the button nor the ring to be alive: the screen is
// unlocked and the camera returned even if the ring has gone.
void QuickUpdateCanvasPropertyUpgradeButton::OnStarsShown(eng::Ref<QuickUpdateCanvas> ring) {
    LogUtil::Log("特效播放完成");
    if (GameUI::instance) GameUI::instance->UnlockFullScreen();
    IUpgradePark::Get().ResumeCamera();
    if (QuickUpdateCanvas* r = ring.Get()) r->Close();
}

}  // namespace game
