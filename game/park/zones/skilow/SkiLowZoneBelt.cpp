/*
 * Runs one belt of the slope by linking its line, its moving places and the properties of the
 * house. Init must come first: it reads the speed before it sets the places moving, since they
 * start at that speed. From then on the places pull guests through TryReceiveOneGuestByBeltItem
 * and report riders through ChangeRiders, while property changes reopen places or restart their
 * moves.
 */
#include "game/park/zones/skilow/SkiLowZoneBelt.h"

#include "engine/core/Transform.h"
#include "game/park/framework/PhaseSprite.h"
#include "game/park/zones/skilow/SkiLowHouse.h"
#include "game/park/zones/skilow/SkiLowZoneBeltItem.h"
#include "game/park/zones/skilow/SkiLowZoneMgr.h"
#include "game/state/rules/GamePropertyMgr.h"

namespace game {
namespace {

constexpr parkObjIdEnum kHouse = parkObjIdEnum::BuildingSkiLowBelt;

eng::Vector3 NodePos(const eng::Ref<PathFindingNode>& node) {
    return node.Get() ? node->transform().position() : eng::Vector3{};
}

}  // namespace

void SkiLowZoneBelt::Init(PathFindingNode* queueEnterPoint, eng::GameObject* queuePointsContainer) {
    _queueObjMgr.Init(queuePointsContainer);
    queueEnterNode = eng::Ref<PathFindingNode>(queueEnterPoint);
    beltMoveSpeed = GamePropertyMgr::Instance().TryGetPropertyValue(kHouse, PropertyIdEnum::BeltSpeed, 1.0f);
    InitBeltItemUnlock();
    for (const auto& item : itemList)
        if (auto* place = item.Get()) place->Init(NodePos(beltBottomPoint), NodePos(beltTopPoint), this);
    ShowBeltSprite(false);
    changeDeviceImgAction = [this] { ShowBeltSprite(true); };
}

bool SkiLowZoneBelt::TryEnterSkiLowZoneQueue(ISkiLowGuest* guest) {
    // The guest turns from expected into queued, so the reservation made by MarkGuestWillCome ends
    // here, even if the line then refuses it.
    if (willComeGuestNum > 0) --willComeGuestNum;
    return _queueObjMgr.TryReceiveGuest(guest);
}

ISkiLowGuest* SkiLowZoneBelt::TryReceiveOneGuestByBeltItem() {
    // While the tutorial pauses the belts, the places go on moving without taking guests; a
    // missing manager does not block them.
    if (SkiLowZoneMgr::instance && !SkiLowZoneMgr::instance->canBeltReceiveGuest) return nullptr;
    return _queueObjMgr.TryReleaseOneGuest();
}

eng::Vector3 SkiLowZoneBelt::GetPlayCoinEffectPos(Guest*) { return NodePos(beltBottomPoint); }

void SkiLowZoneBelt::InitBeltItemUnlock() {
    OpenPlaces(GamePropertyMgr::Instance().TryGetPropertyValue(kHouse, PropertyIdEnum::BeltGuestNum, 0));
}

void SkiLowZoneBelt::OpenPlaces(int open) {
    const bool first = beltId == 1;
    if (first || open >= 2) isBeltUnlock = true;
    // With open = 3 the first belt opens places 0 and 1 (3 > 0, 3 > 2) and the second opens place
    // 0 (3 > 1, but not 3 > 3).
    for (size_t j = 0; j < itemList.size(); ++j)
        if (auto* place = itemList[j].Get()) place->InitUnlock(open > static_cast<int>(2 * j + (first ? 0 : 1)));
}

void SkiLowZoneBelt::ChangeRiders(int delta) {
    if (auto* h = house.Get()) h->SetRiders(h->skiLowGuestNum + delta);
}

void SkiLowZoneBelt::StartAllMoves() {
    for (const auto& item : itemList)
        if (auto* place = item.Get()) place->StartMove();
}

void SkiLowZoneBelt::OnPropertyChange(parkObjIdEnum parkObjId, PropertyIdEnum propertyId) {
    if (parkObjId != kHouse) return;
    if (propertyId == PropertyIdEnum::BeltSpeed) {
        beltMoveSpeed = GamePropertyMgr::Instance().TryGetPropertyValue(kHouse, PropertyIdEnum::BeltSpeed, 1.0f);
        // A running move keeps the duration it started with, so the new speed takes hold only by
        // restarting it.
        StartAllMoves();
    } else if (propertyId == PropertyIdEnum::BeltGuestNum) {
        InitBeltItemUnlock();
    }
}

void SkiLowZoneBelt::OnUpgrade() {
    GetDTO();
    // Both belts report the same device, so the base class's upgrade handling runs for the first
    // one alone.
    if (beltId == 1)
        DeviceBase::OnUpgrade();
    else
        ShowBeltSprite(false);
}

void SkiLowZoneBelt::ShowBeltSprite(bool withEffect) {
    auto dto = GetDTO();
    if (!dto || !dto->deviceConfig || dto->deviceConfig->imgInScene.empty()) return;
    PhaseSprite::LoadAndShow(beltSprite.Get(), dto->deviceConfig->imgInScene[0], withEffect);
}

}  // namespace game
