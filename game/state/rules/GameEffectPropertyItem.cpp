/*
 * Keeps a contribution's base value current and hooks it into the park-wide value it feeds.
 * DelayInit derives the base and binds once; later resets re-derive it and announce the target,
 * which picks up the new contribution on its next GetValue.
 */
#include "game/state/rules/GameEffectPropertyItem.h"

#include "game/core/events/EventMgr.h"
#include "game/core/util/LogUtil.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {

// Must run once per item: AddFilter does not look for duplicates, so a second bind would count the
// contribution twice.
void GameEffectPropertyItem::DelayInit() {
    ResetBaseProperty(true);
    _targetItem = BindTargetProperty(parkObjIdEnum::None, targetPropertyId_, isPutBackPass_);
}

void GameEffectPropertyItem::ResetBaseProperty(bool isInit) {
    value = GamePropertyMgr::GetBasePropertyValue(parkObjId, propertyId);
    if (isInit) return;
    // The new base is stored before either event goes out, so a listener that reads the target
    // already gets the updated total.
    if (_targetItem) _targetItem->InvokePropertyChangeEvent();
    EventMgr::Instance().propertyChangeEvent.Invoke(bindParkObjId, bindPropertyId);
}

GameValuePropertyItem* GameEffectPropertyItem::BindTargetProperty(parkObjIdEnum targetParkObjId,
                                                                  PropertyIdEnum targetPropertyId, bool isPutBack) {
    GamePropertyItemBase* found = GamePropertyMgr::Instance().GetPropertyItem(targetParkObjId, targetPropertyId);
    if (!found) return nullptr;
    auto* target = dynamic_cast<GameValuePropertyItem*>(found);
    if (!target) {
        LogUtil::LogErr("BindTargetProperty error, target is not a value property, propertyId: " +
                        std::to_string(static_cast<int>(targetPropertyId)));
        return nullptr;
    }
    target->AddFilter(this, isPutBack);
    bindParkObjId = targetParkObjId;
    bindPropertyId = targetPropertyId;
    return target;
}

}  // namespace game
