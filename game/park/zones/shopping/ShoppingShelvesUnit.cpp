/*
 * Hands out the browse spots of a shelf unit and takes them back. A guest claims a spot through
 * TryLookAtShelves, which marks it taken and returns a timed result from the unit; when that
 * result completes, FreeSpot clears the guest. BindSpots has to link the spots to their unit
 * first, because a spot without a unit does not count as free.
 */
#include "game/park/zones/shopping/ShoppingShelvesUnit.h"

#include "engine/core/GameObject.h"

#include "game/park/framework/PhaseSprite.h"

namespace game {

bool ShoppingNodeData::IsFree() const { return !_guest && Unit && Unit->isUnlocked; }

std::shared_ptr<GuestHandleResult> ShoppingNodeData::TryLookAtShelves(Guest* guest) {
    if (!IsFree()) return nullptr;
    _guest = guest;
    // The index comes from the spot's address, so this works only on an element of the unit's own
    // NodeDatas, not on a copy.
    return Unit->TakeBrowse(static_cast<size_t>(this - Unit->NodeDatas.data()));
}

std::shared_ptr<GuestHandleResult> ShoppingShelvesUnit::TakeBrowse(size_t index) {
    std::shared_ptr<GuestHandleResult> browse = _browses.Take();
    browse->duration = ShoppingNodeData::kBrowseSeconds;
    // Keeps a Ref and an index instead of a spot pointer, so a unit that is gone by the end of the
    // browse is skipped.
    browse->complete = [unit = eng::Ref<ShoppingShelvesUnit>(this), index] {
        if (ShoppingShelvesUnit* owner = unit.Get()) owner->FreeSpot(index);
    };
    return browse;
}

void ShoppingShelvesUnit::Awake() {
    if (!sprite) sprite = GetComponent<eng::SpriteRenderer>();
    BindSpots();
}

void ShoppingShelvesUnit::BindSpots() {
    for (auto& node : NodeDatas) node.Unit = this;
    _browses.Warm(2 * NodeDatas.size());
}

void ShoppingShelvesUnit::InitUnlock(bool isUnlocked1) {
    // Binds again so that the spots work even when this runs before Awake.
    BindSpots();
    isUnlocked = isUnlocked1;
}

void ShoppingShelvesUnit::GetIsFreeNodeDatas(std::vector<ShoppingNodeData*>& into) {
    for (auto& node : NodeDatas)
        if (node.IsFree()) into.push_back(&node);
}

void ShoppingShelvesUnit::FreeSpot(size_t index) {
    if (index < NodeDatas.size()) NodeDatas[index]._guest = nullptr;
}

void ShoppingShelvesUnit::InitAppearance(const std::string& imgName) {
    PhaseSprite::LoadAndShow(sprite.Get(), imgName, false);
}

}  // namespace game
