#include "game/features/orders/materials/GatherMaterialItem.h"

#include <cstdio>

#include "engine/core/GameObject.h"
#include "game/core/localisation/LocalizationMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/core/windows/WindowMgr.h"
#include "game/features/orders/materials/GatherMaterialWindow.h"
#include "game/features/orders/materials/MaterialDataHandler.h"

namespace game {

namespace {

constexpr eng::Color kLockedPaint{221 / 255.f, 209 / 255.f, 192 / 255.f, 1};

void Show(const eng::Ref<eng::Text>& text, bool shown, const std::string& value = "") {
    if (!text) return;
    text->gameObject().SetActive(shown);
    if (shown) text->SetText(value);
}

}  // namespace

std::string GatherMaterialItem::ProductTimeText(int productSec) {
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%.1f'", static_cast<double>(productSec) / 60.0);
    return buffer;
}

void GatherMaterialItem::Init(const MaterialAndItemConfig& config, GatherMaterialWindow* window) {
    _config = config;
    gather = window;
    isUnLock = MaterialDataHandler::Instance().IsMaterialUnlock(config.materialConfig->itemId);
    SetViewMaterial();
    if (btn) btn->onClick.AddListener(eng::Delegate<>::Method(this, &GatherMaterialItem::OnGatherMaterialStart));
}

void GatherMaterialItem::SetIcon() {
    if (iconImg && _config.itemConfig) CommonClassExtension::SetMaterialSpriteAsync(iconImg.Get(), _config.itemConfig->img, {});
}

void GatherMaterialItem::SetViewMaterial() {
    const MaterialConfig& material = *_config.materialConfig;
    if (isUnLock)
        SetViewUnLock();
    else if (MaterialDataHandler::Instance().GetNextUnlockedMaterialId(material.zoneId) == material.itemId)
        SetViewReadyUnLock();
    else
        SetViewLock();
}

void GatherMaterialItem::SetViewUnLock() {
    SetIcon();
    Show(viewTimeTxt, true, ProductTimeText(_config.materialConfig->productSec));
    Show(expTxt, false);
}

void GatherMaterialItem::SetViewReadyUnLock() {
    SetIcon();
    Show(viewTimeTxt, false);
    Show(expTxt, true, _config.materialConfig->unlockNeedExp.num.GetShowString());
}

void GatherMaterialItem::SetViewLock() {
    SetIcon();
    if (iconImg) iconImg->color = kLockedPaint;
    Show(viewTimeTxt, true, "— —");
    Show(expTxt, false);
}

void GatherMaterialItem::SetIsNeedMaterial() {
    if (needIconObj)
        needIconObj->SetActive(MaterialDataHandler::Instance().IsNeedThisMaterialInCurOrders(_config.materialConfig->itemId));
}

void GatherMaterialItem::OnGatherMaterialStart() {
    if (!isUnLock) {
        if (WindowMgr::instance)
            WindowMgr::instance->ShowToast(LocalizationMgr::GetText("showToast_NoEnoughExp_ToUnlockMaterial"), 1);
        return;
    }
    int pitId = -1;
    if (!MaterialDataHandler::Instance().TryStartGatherMaterial(_config.materialConfig->itemId, pitId).result) return;
    if (gather) gather->OnGatherStarted(pitId);
}

}  // namespace game
