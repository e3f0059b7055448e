#include "game/park/zones/shopping/ShoppingShelvesUnit.h"

#include "engine/core/GameObject.h"

#include "game/park/framework/PhaseSprite.h"

namespace game {

bool ShoppingNodeData::IsFree() const { return !_guest && Unit && Unit->isUnlocked; }

std::shared_ptr<GuestHandleResult> ShoppingNodeData::TryLookAtShelves(Guest* guest) {
    if (!IsFree()) return nullptr;
    _guest = guest;
    eng::Ref<ShoppingShelvesUnit> unit(Unit);
    const size_t index = static_cast<size_t>(this - Unit->NodeDatas.data());
    return std::make_shared<GuestHandleResult>(kBrowseSeconds, [unit, index] {
        if (ShoppingShelvesUnit* owner = unit.Get()) owner->FreeSpot(index);
    });
}

void ShoppingShelvesUnit::Awake() {
    if (!sprite) sprite = GetComponent<eng::SpriteRenderer>();
    BindSpots();
}

void ShoppingShelvesUnit::BindSpots() {
    for (auto& node : NodeDatas) node.Unit = this;
}

void ShoppingShelvesUnit::InitUnlock(bool isUnlocked1) {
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
