/*
 * Holds the references to the window's widgets, the device being shown and the flags that its
 * handlers share. Reflect hands the widget references to a visitor under fixed string keys, after
 * those of the base class. InformationInit takes the device as a const reference, and a plain
 * pointer member refers to a config without owning it. Usable() combines the closing state of the
 * base window with the pending ad flag, so both count in one check.
 */
#pragma once
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/util/BigNumber.h"
#include "game/core/windows/WindowBase.h"
#include "game/state/records/ParkObjStateEnum.h"
#include "game/ui/upgrade/DeviceDetailWindowItem.h"
#include "game/ui/upgrade/WindowBottom.h"

namespace game {

// A forward declaration is enough here because the header uses the config only by reference and
// pointer; code that reads its fields needs the full definition.
class DeviceConfig;

// One level of one device: what it changes, the experience it grants and needs, and by its state a mark, the
// coin buy button, a button explaining what is missing, or a free offer paid by a rewarded ad.
class DeviceDetailWindow : public WindowBase {
public:
    eng::Ref<eng::Button> closeButton;
    eng::Ref<eng::Text> nameText;
    eng::Ref<eng::Image> iconImage;
    eng::Ref<eng::Text> describeText;
    eng::Ref<DeviceDetailWindowItem> detailUpGradeValue;
    eng::Ref<eng::Transform> detailUpgradeValueFather;
    eng::Ref<eng::Button> upgradeButton;
    eng::Ref<eng::Text> upgradeButtonText;
    eng::Ref<eng::Image> upgradeButtonCoinImg;
    eng::Ref<eng::Image> upgradeButtonAdImg;
    eng::Ref<eng::Button> enterAdDialogButton;
    eng::Ref<eng::Text> enterAdDialogButtonText;
    eng::Ref<eng::Image> usingImage;
    eng::Ref<eng::Image> hasBoughtNotUseImage;
    eng::Ref<eng::Image> tipsImage;
    eng::Ref<eng::GameObject> needMoreCoinPart;
    eng::Ref<eng::Text> needMoreCoinValueText;

    // A widget field added to the class needs a line here too, or the visitor never sees it. The
    // key is a separate string, so renaming the member alone leaves the key unchanged.
    template <class V>
    void Reflect(V& v) {
        WindowBase::Reflect(v);
        v("closeButton", closeButton);
        v("nameText", nameText);
        v("iconImage", iconImage);
        v("describeText", describeText);
        v("detailUpGradeValue", detailUpGradeValue);
        v("detailUpgradeValueFather", detailUpgradeValueFather);
        v("upgradeButton", upgradeButton);
        v("upgradeButtonText", upgradeButtonText);
        v("upgradeButtonCoinImg", upgradeButtonCoinImg);
        v("upgradeButtonAdImg", upgradeButtonAdImg);
        v("enterAdDialogButton", enterAdDialogButton);
        v("enterAdDialogButtonText", enterAdDialogButtonText);
        v("usingImage", usingImage);
        v("hasBoughtNotUseImage", hasBoughtNotUseImage);
        v("tipsImage", tipsImage);
        v("needMoreCoinPart", needMoreCoinPart);
        v("needMoreCoinValueText", needMoreCoinValueText);
    }

    void AddEvent() override;
    void RemoveEvent() override;
    void OnCloseMaskBtn() override;

    void InformationInit(const DeviceConfig& deviceConfig, WindowBottom windowBottom);
    // Lends a raw pointer while the reference stays with the window; callers should expect null
    // when no button is bound.
    eng::Button* GetUpgradeBtn() { return upgradeButton.Get(); }
    void UpgradeShow();
    void ShowUpgradeSuccessEffect();

    void OnUpgradeButton();
    void OnEnterAdDialogButton();
    ParkObjStateEnum State() const { return _deviceStateEnum; }
    // Null until a row has been stored, since the reference starts out empty.
    DeviceDetailWindowItem* ExpRow() { return _expItemScript.Get(); }

private:
    void CloseChangePart();
    void ShowByDifferentState();
    void ShowExpRow(PropertyIdEnum icon);
    void ShowCoinPrice(const eng::Ref<eng::Text>& text);
    // Whether the free offer applies; `missing` gets the coins it pays.
    bool HasFreeOffer(BigNumber& missing) const;
    void OnCoinChange();
    void OnExpChange();
    void OnAdWatched();
    void OnAdFailed();
    // An open window with an ad pending gives false, and so does a closing window with no ad.
    bool Usable() const { return !IsClosing() && !_adPending; }
    DeviceDetailWindowItem* NewRow();

    const DeviceConfig* _deviceConfig = nullptr;
    ParkObjStateEnum _deviceStateEnum = ParkObjStateEnum::NotUnlock;
    eng::Ref<DeviceDetailWindowItem> _expItemScript;
    bool _isExpEnoughLastUpdate = false;
    bool _isCoinEnoughLastUpdate = false;
    // While this is set Usable() stays false, so each path that ends an ad has to clear it before
    // the window can react again.
    bool _adPending = false;
};

}  // namespace game
