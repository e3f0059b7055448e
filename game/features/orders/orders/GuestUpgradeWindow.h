#pragma once
#include <memory>

#include "engine/core/Ref.h"
#include "engine/data/RefField.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/records/Order.h"

namespace game {

// Where a material order is claimed: the ordering guest kind with its level, its experience bar filling by the
// claim's experience (with a level-up when it crosses one) and its bonus, the coins, and the plain or the doubled
// claim for a rewarded ad.
class GuestUpgradeWindow : public WindowBase {
public:
    static constexpr int kDoubleAd = 17;  // GuestUpgradeDouble

    eng::Ref<eng::Image> guestIcon;
    eng::Ref<eng::GameObject> upLevelEffectObj;
    eng::Ref<eng::Text> expTxt;
    eng::Ref<eng::Text> levelTxt;
    eng::Ref<eng::Image> progressImg;
    eng::Ref<eng::Image> upgradeEffectImg;
    eng::Ref<eng::Text> attributeNameTxt;
    eng::Ref<eng::Text> addExpPlanTxt;
    eng::Ref<eng::RectTransform> arrowsUpIcon;
    eng::Ref<eng::Text> coinTxt;
    eng::Ref<eng::Transform> coinIcon;
    eng::Ref<eng::Button> gainBtn;
    eng::Ref<eng::Button> doubleGainBtn;
    Order data;
    std::shared_ptr<eng::Tween> expTxtCo, unUpProgressCo, upgradeEffectCo, upgradeEffectFadeCo, arrowsCo, addExpPlanCo;

    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("guestIcon", guestIcon);
        v("upLevelEffectObj", upLevelEffectObj);
        v("expTxt", expTxt);
        v("levelTxt", levelTxt);
        v("progressImg", progressImg);
        v("upgradeEffectImg", upgradeEffectImg);
        v("attributeNameTxt", attributeNameTxt);
        v("addExpPlanTxt", addExpPlanTxt);
        v("arrowsUpIcon", arrowsUpIcon);
        v("coinTxt", coinTxt);
        v("coinIcon", coinIcon);
        v("gainBtn", gainBtn);
        v("doubleGainBtn", doubleGainBtn);
    }

    void Init(const Order& order);
    void SetExpModule();
    void UpdateGuestDataAndDispose(int n_guestLevel, int n_guestExp, int n_needExp, float n_earningRatio,
                                   const std::string& n_attributeName);
    void UpProgressBar(int n_guestExp, int n_needExp, int t_guestLevel, float n_earningRatio, float t_earningRatio);
    void UnUpProgressBar(int t_guestExp, int t_needExp, int n_guestExp);
    void ArrowsUpIconEffect();
    void AddExpPlanTxtToTween(float startNum, float endNum);
    void OnGain();
    void OnDoubleGain();
    void Remove() override;

private:
    void AfterClaim(bool doubled);
    void ReopenOrderWindow();
    void PlayLevelUpFlash();
    // Counts the experience text from `from` to `to` over 1 s, written over `need`.
    void CountExp(int from, int to, int need);
    static std::string Percent(float value);

    // Set by the first claim tap; later taps while the window closes do nothing.
    bool claimStarted_ = false;
};

}  // namespace game
