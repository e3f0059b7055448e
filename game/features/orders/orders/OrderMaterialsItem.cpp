/*
 * Shows one material requirement as an icon and an owned/needed text whose colour tells whether
 * the stock suffices. Init stores the requirement first because both setters read it from there.
 */
#include "game/features/orders/orders/OrderMaterialsItem.h"

#include "game/core/config/ItemConfigMgr.h"
#include "game/core/util/CommonClassExtension.h"
#include "game/state/handlers/ItemDataHandler.h"

namespace game {

namespace {

constexpr eng::Color kEnough{122 / 255.f, 185 / 255.f, 33 / 255.f, 1};
constexpr eng::Color kShort{219 / 255.f, 116 / 255.f, 81 / 255.f, 1};

}  // namespace

void OrderMaterialsItem::Init(const BigNumItemData& need) {
    data = need;
    SetMaterialIconImg();
    SetNeedMaterialTxt();
}

void OrderMaterialsItem::SetMaterialIconImg() {
    const ItemConfig* item = ItemConfigMgr::Instance().GetItemConfigById(data.itemId);
    if (iconImg && item) CommonClassExtension::SetMaterialSpriteAsync(iconImg.Get(), item->img, {});
}

void OrderMaterialsItem::SetNeedMaterialTxt() {
    if (!needMaterialTxt) return;
    // The owned amount is read afresh on each call, so calling this method alone refreshes the
    // text after the stock changes.
    BigNumber owned = ItemDataHandler::Instance().GetItemNum(data.itemId);
    needMaterialTxt->SetText(owned.GetShowString() + "/" + data.num.GetShowString());
    // An exact match counts as enough: 5 of 5 is green, 4 of 5 is not.
    needMaterialTxt->color = data.num <= owned ? kEnough : kShort;
}

}  // namespace game
