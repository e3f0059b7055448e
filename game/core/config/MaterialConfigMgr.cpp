/*
 * Answers questions about materials, pits and zones from three vectors filled by Init. Material
 * rows are joined with item rows at lookup time, so ItemConfigMgr must be loaded by then too. The
 * unlock state is not kept here: a predicate supplied from outside answers it. Pointers handed out
 * refer to rows in these vectors and hold only while the vectors stay unchanged.
 */
#include "game/core/config/MaterialConfigMgr.h"

#include "engine/core/Singleton.h"
#include "game/core/config/AssetNameEnum.h"
#include "game/core/config/ConfigTable.h"
#include "game/core/config/ItemConfigMgr.h"

namespace game {

MaterialConfigMgr& MaterialConfigMgr::Instance() { return eng::SingletonInstance<MaterialConfigMgr>(); }

// Leaves the unlock predicate alone, so that may be set before or after loading.
void MaterialConfigMgr::Init() {
    ConfigTable::Load(AssetNameEnum::cfgMaterial, _materialConfigs);
    ConfigTable::Load(AssetNameEnum::cfgMaterialPit, _materialPitConfigs);
    ConfigTable::Load(AssetNameEnum::cfgMaterialZone, _materialZoneConfigs);
}

const MaterialConfig* MaterialConfigMgr::FindMaterial(int itemId) const {
    return ConfigTable::FindFirst(_materialConfigs, [&](const auto& c) { return c.itemId == itemId; });
}

// Stores the address of the row it is given, so pass a row of _materialConfigs; a temporary would
// leave the pair dangling.
MaterialAndItemConfig MaterialConfigMgr::MakePair(const MaterialConfig& material) {
    return {&material, ItemConfigMgr::Instance().GetItemConfigById(material.itemId)};
}

// An empty optional means an unknown material. A filled one can still carry a null itemConfig, so
// callers have two checks to make.
std::optional<MaterialAndItemConfig> MaterialConfigMgr::GetMaterialConfigsById(int itemId) const {
    const MaterialConfig* material = FindMaterial(itemId);
    if (!material) return std::nullopt;
    return MakePair(*material);
}

std::vector<MaterialAndItemConfig> MaterialConfigMgr::GetMaterialConfigsByZone(MaterialZoneIdEnum zoneId) const {
    std::vector<MaterialAndItemConfig> pairs;
    for (const auto& material : _materialConfigs)
        if (material.zoneId == zoneId) pairs.push_back(MakePair(material));
    return pairs;
}

std::vector<MaterialAndItemConfig> MaterialConfigMgr::GetAllMaterialConfigs() const {
    std::vector<MaterialAndItemConfig> pairs;
    for (const auto& material : _materialConfigs) pairs.push_back(MakePair(material));
    return pairs;
}

// An unknown id gives zero, the same answer as a material that needs no experience, so the result
// cannot show whether the row exists.
BigNumber MaterialConfigMgr::GetUnlockMaterialNeedExp(int itemId) const {
    const MaterialConfig* material = FindMaterial(itemId);
    return material ? material->unlockNeedExp.num : BigNumber::ZERO;
}

std::vector<int> MaterialConfigMgr::GetMaterialConfigProductTimeLessThanInputTimeWhenUnlock(float inputSec) const {
    std::vector<int> itemIds;
    // The limit is inclusive: with inputSec 60 a material of 60 seconds passes and one of 61 does
    // not. The predicate is tested before the call because calling an empty std::function throws;
    // while it is unset the list stays empty.
    for (const auto& material : _materialConfigs)
        if (static_cast<float>(material.productSec) <= inputSec && _isMaterialUnlocked && _isMaterialUnlocked(material.itemId))
            itemIds.push_back(material.itemId);
    return itemIds;
}

const MaterialPitConfig* MaterialConfigMgr::GetMaterialPitConfigById(int pitId) const {
    return ConfigTable::FindFirst(_materialPitConfigs, [&](const auto& c) { return c.id == pitId; });
}

std::vector<const MaterialPitConfig*> MaterialConfigMgr::GetMaterialPitConfigsByZone(MaterialZoneIdEnum zoneId) const {
    std::vector<const MaterialPitConfig*> pits;
    // The loop variable must be a reference, since its address is kept; a copy would be gone after
    // each step.
    for (const auto& pit : _materialPitConfigs)
        if (pit.zoneId == zoneId) pits.push_back(&pit);
    return pits;
}

BigNumber MaterialConfigMgr::GetUnlockMaterialPitNeedExp(int pitId) const {
    const MaterialPitConfig* pit = GetMaterialPitConfigById(pitId);
    return pit ? pit->unlockNeedExp.num : BigNumber::ZERO;
}

BigNumber MaterialConfigMgr::GetUnlockMaterialPitNeedCoin(int pitId) const {
    const MaterialPitConfig* pit = GetMaterialPitConfigById(pitId);
    return pit ? pit->unlockNeedCoin.num : BigNumber::ZERO;
}

const MaterialZoneConfig* MaterialConfigMgr::GetMaterialZoneConfigById(MaterialZoneIdEnum zoneId) const {
    return ConfigTable::FindFirst(_materialZoneConfigs, [&](const auto& c) { return c.id == zoneId; });
}

BigNumber MaterialConfigMgr::GetUnlockMaterialZoneNeedExp(MaterialZoneIdEnum zoneId) const {
    const MaterialZoneConfig* zone = GetMaterialZoneConfigById(zoneId);
    return zone ? zone->unlockNeedExp.num : BigNumber::ZERO;
}

// Tells only whether the table has such a zone, not whether the player has unlocked it.
bool MaterialConfigMgr::IsMaterialZoneContainThisId(MaterialZoneIdEnum zoneId) const {
    return GetMaterialZoneConfigById(zoneId) != nullptr;
}

}  // namespace game
