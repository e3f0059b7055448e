/*
 * Folds the bound contributions over the item's base, handing each filter the result of the one
 * before.
 */
#include "game/state/rules/GameValuePropertyItem.h"

#include "game/state/rules/GamePropertyMgr.h"

namespace game {

void GameValuePropertyItem::ResetBaseProperty(bool /*isInit*/) {
    value = GamePropertyMgr::GetBasePropertyValue(parkObjId, propertyId);
}

// From a base of 0, additions of 100 and 50 give 150; put-back percentages of 10 and 20 then give
// 165 and 198, so percentages compound.
double GameValuePropertyItem::GetValue() const {
    double result = value;
    for (const IValueFilter* filter : valueFilters) result = filter->FilterValue(result);
    for (const IValueFilter* filter : putBackValueFilters) result = filter->FilterValue(result);
    return result;
}

void GameValuePropertyItem::AddFilter(const IValueFilter* valueFilter, bool isPutBack) {
    (isPutBack ? putBackValueFilters : valueFilters).push_back(valueFilter);
}

}  // namespace game
